#include "core/KestruneAudioProcessor.h"

bool KestruneAudioProcessor::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* KestruneAudioProcessor::createEditor()
{
    return nullptr;
}

/** Called by JUCE's VST3 and VST2 wrappers for each new instance. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KestruneAudioProcessor();
}

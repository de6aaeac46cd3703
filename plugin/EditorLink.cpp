#include "editor/KestruneAudioProcessorEditor.h"

bool KestruneAudioProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* KestruneAudioProcessor::createEditor()
{
    return new KestruneAudioProcessorEditor (*this);
}

/** Called by JUCE's VST3 and VST2 wrappers for each new instance. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KestruneAudioProcessor();
}

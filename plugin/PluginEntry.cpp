#include "core/KestruneAudioProcessor.h"

// What JUCE's wrappers call of ours.

/** Makes each new instance. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KestruneAudioProcessor();
}

/** Restores a host's state for the VST3 wrapper, which must tell the host whether that worked. */
bool restorePluginState (juce::AudioProcessor& processor, const void* data, int sizeInBytes)
{
    return static_cast<KestruneAudioProcessor&> (processor).restoreState (data, sizeInBytes);
}

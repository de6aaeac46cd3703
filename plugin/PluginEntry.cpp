#include "core/KestruneAudioProcessor.h"
#include "plugin/HostBoundary.h"

// What JUCE's wrappers call of ours.

/** Makes each new instance. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KestruneAudioProcessor();
}

bool restorePluginState (juce::AudioProcessor& processor, const void* data, int sizeInBytes)
{
    return static_cast<KestruneAudioProcessor&> (processor).restoreState (data, sizeInBytes);
}

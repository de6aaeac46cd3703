#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The host's tempo in beats per minute, or 0 while it reports none. Only for the audio thread, during a block. */
inline float getHostTempo (const juce::AudioProcessor& processor)
{
    if (auto* playHead = processor.getPlayHead())
        if (const auto position = playHead->getPosition())
            return (float) position->getBpm().orFallback (0.0);

    return 0.0f;
}

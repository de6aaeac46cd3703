#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A host's play head that reports a tempo and nothing else. */
struct TempoPlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setBpm (bpm);
        return position;
    }

    double bpm = 120.0;
};

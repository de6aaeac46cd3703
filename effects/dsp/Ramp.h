#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A linear ramp of floor (sample rate x seconds) steps that sets out from 0 for its first target.

    Nearly every ramp is advanced once per block, so its length counts blocks: 0.0004 "seconds" are 17 blocks at
    44.1 kHz.
*/
class Ramp : public juce::LinearSmoothedValue<float>
{
public:
    static constexpr double usualSeconds = 0.0004;

    Ramp (float sampleRate, float firstTarget, double lengthSeconds = usualSeconds) noexcept : seconds (lengthSeconds)
    {
        setSampleRate (sampleRate);
        setTargetValue (firstTarget);
    }

    /** Takes the length for the new rate and jumps to the target. Whatever derives from the ramp must follow. */
    void setSampleRate (float sampleRate) noexcept { reset (sampleRate, seconds); }

    void jumpToTarget() noexcept { setCurrentAndTargetValue (getTargetValue()); }

private:
    double seconds;
};

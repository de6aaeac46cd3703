#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <limits>

/** A linear ramp of floor (sample rate x seconds) steps that sets out from 0 for its first target.

    Nearly every ramp is advanced once per block, so its length counts blocks: 0.0004 "seconds" are 17 blocks at
    44.1 kHz.

    Any thread may set the target; everything else belongs to the audio thread or to the time between blocks. The
    audio thread takes a new target up before its next step. Were the step size worked out on another thread, from a
    value that is just moving on, the ramp would overshoot, and a filter tuned below 0 Hz blows up for good.
*/
class Ramp : private juce::LinearSmoothedValue<float>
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

    /** The same with another length than the ramp was built with. */
    void reset (float sampleRate, double lengthSeconds) noexcept
    {
        SmoothedValue::reset (sampleRate, lengthSeconds);
        jumpToTarget();
    }

    void jumpToTarget() noexcept
    {
        hasNewTarget = false;
        setCurrentAndTargetValue (latestTarget);
    }

    void setTargetValue (float newTarget) noexcept
    {
        if (getTargetValue() != newTarget)
        {
            latestTarget = newTarget;
            hasNewTarget = true;
        }
    }

    float getTargetValue() const noexcept { return latestTarget; }

    bool isSmoothing() noexcept
    {
        takeUpNewTarget();
        return SmoothedValue::isSmoothing();
    }

    float getNextValue() noexcept
    {
        takeUpNewTarget();
        return SmoothedValue::getNextValue();
    }

private:
    void takeUpNewTarget() noexcept
    {
        if (hasNewTarget && hasNewTarget.exchange (false))
        {
            // A target that has left and come back since the last step restarts the ramp too.
            target = std::numeric_limits<float>::quiet_NaN();
            SmoothedValue::setTargetValue (latestTarget);
        }
    }

    const double seconds;
    std::atomic<float> latestTarget { 0.0f };
    std::atomic<bool> hasNewTarget { false };
};

#pragma once

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/Ramp.h"

#include <atomic>

/** The time of an echo, free or synced to the tempo, and the short dip of the feedback that softens each change. */
class DelayTime
{
public:
    /** The longest time that the knob or the tempo can set. */
    static constexpr float longestSeconds = 4.0f;

    /** What sets one delay's timing apart from another's. */
    struct Character
    {
        float firstTimeKnob;
        double timeRampSeconds;
        float dipDepth;
        double firstDipRampSeconds; // holds until the sample rate changes
        double dipRampSeconds;
        float (*freeSeconds) (float timeKnob) = mapToDelayTime;
    };

    DelayTime (float sampleRate, const Character&) noexcept;

    void setSampleRate (float sampleRate) noexcept;
    void setTimeKnob (float x) noexcept;
    void setSync (bool shouldSync) noexcept;
    void setTempo (float newBpm) noexcept;

    /** Lets the feedback sink to `depth` times its value and come back. */
    void dipFeedback (float depth) noexcept { feedbackDip.setTargetValue (depth); }

    /** Goes back to the free time at the middle of the knob. */
    void reset() noexcept;

    /** Each takes one step of its ramp. Once per block. */
    float getNextSeconds() noexcept { return timeRamp.getNextValue(); }
    float getNextFeedbackDip() noexcept;

private:
    void updateTime() noexcept;

    const Character character;
    Ramp timeRamp, feedbackDip;
    float timeKnob;
    float bpm = 120.0f;
    std::atomic<bool> sync { false };
};

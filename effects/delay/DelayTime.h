#pragma once

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/Ramp.h"

/** The time of an echo, free or synced to the tempo, and the short dip of the feedback that softens each change.

    Any thread may set the knob and the sync switch, which dip the feedback at once. The audio thread hands over the
    tempo at the start of each block, and the time is derived there from all three.
*/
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

    /** Takes the host's tempo, in beats per minute (0 or less while it reports none), and derives the time where
        anything has changed. Once per block, before the first step of either ramp.
    */
    void beginBlock (float hostBpm) noexcept;

    /** Lets the feedback sink to `depth` times its value and come back. */
    void dipFeedback (float depth) noexcept { feedbackDip.setTargetValue (depth); }

    /** Goes back to the free time at the middle of the knob. */
    void reset() noexcept;

    /** Each takes one step of its ramp. Once per block. */
    float getNextSeconds() noexcept { return timeRamp.getNextValue(); }
    float getNextFeedbackDip() noexcept;

private:
    enum class Control
    {
        timeKnob,
        sync
    };

    using Controls = ControlSet<Control, 2>;

    /** Aims the time at what the knob, the switch and the tempo give, where any has changed since the last time. */
    void deriveTime() noexcept;

    const Character character;
    Ramp timeRamp, feedbackDip;
    Controls controls;
    float bpm = 120.0f;
};

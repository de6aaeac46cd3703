#pragma once

#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/dsp/Ramp.h"
#include "effects/reverb/AllpassDelay.h"
#include "effects/reverb/ModulatedAllpass.h"

/** The figure-of-eight loop of the plate: two halves, each of which feeds the other and gives one channel.

    The tank never hears of a new sample rate. Its lengths are sample counts, so the plate shrinks as the rate rises.
*/
class ReverbTank
{
public:
    explicit ReverbTank (float sampleRate);

    void setDecay (float x) noexcept;
    void setDamping (float x) noexcept;

    /** Empties the delay lines and filters. What is left in the all-passes dies away by itself. */
    void clear() noexcept;

    /** `input` may be one of the outputs. */
    void process (const float* input, float* left, float* right, int numSamples) noexcept;

private:
    struct Lengths
    {
        int modulatedAllpass, firstDelay, allpass, secondDelay;
    };

    struct Half
    {
        Half (float sampleRate, Lengths);

        void clear() noexcept;

        /** Returns the channel's wet sample and leaves the end of the half in `feedback`. */
        float process (float x, float decay) noexcept;

        ModulatedAllpass modulatedAllpass;
        ReverbDelayLine firstDelay;
        OnePoleTptFilter damping;
        AllpassDelay allpass;
        ReverbDelayLine secondDelay;
        float feedback = 0.0f;
    };

    Half leftHalf, rightHalf;
    Ramp decayRamp, dampingRamp;
};

#pragma once

#include "effects/dsp/Approximations.h"
#include "effects/dsp/Ramp.h"

/** One crossover point: a second-order low-pass, and its complement to a first-order all-pass. */
class BandSplitFilter
{
public:
    struct Outputs
    {
        float low, high;
    };

    /** The part of the filter that runs every sample. */
    struct Section
    {
        Outputs process (float x) noexcept
        {
            const auto e = x - allpassCoef * allpassState;
            const auto allpass = allpassCoef * e + allpassState;
            allpassState = e + antiDenormal;

            const auto low = lowPass (lowPass (x, firstState), secondState);
            return { low, allpass - low };
        }

        float lowPass (float x, float& state) const noexcept
        {
            const auto d = (x - state) * lowpassGain;
            const auto y = state + d;
            state = y + d + antiDenormal;
            return y;
        }

        float allpassCoef = 0.0f, lowpassGain = 0.0f;
        float allpassState = 0.0f, firstState = 0.0f, secondState = 0.0f;
    };

    /** Starts at 500 Hz. */
    explicit BandSplitFilter (float sampleRate) noexcept;

    /** Jumps to the target cutoff and clears the state. */
    void setSampleRate (float newSampleRate) noexcept;
    void setCutoff (float cutoffHz) noexcept { cutoff.setTargetValue (cutoffHz); }
    void reset() noexcept;

    /** Takes one step of the cutoff's ramp and returns the section to run the block through. */
    Section& advance() noexcept;

private:
    void updateCoefficients (float cutoffHz) noexcept;

    float sampleRate = 0.0f;
    float cutoffInUse = 0.0f;
    Ramp cutoff;
    Section section;
};

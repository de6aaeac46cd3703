#pragma once

#include "effects/dsp/Approximations.h"

/** A one-pole low-pass in trapezoidal (zero-delay-feedback) form. */
class OnePoleTptFilter
{
public:
    OnePoleTptFilter (float sampleRate, float cutoffHz) noexcept : cutoff (cutoffHz) { setSampleRate (sampleRate); }

    /** Keeps the cutoff and clears the state. */
    void setSampleRate (float sampleRate) noexcept;
    void setCutoff (float cutoffHz) noexcept;
    void reset() noexcept { state = 0.0f; }

    float lowPass (float x) noexcept
    {
        const auto v = (x - state) * G;
        const auto y = state + v;
        state = y + v + antiDenormal;
        return y;
    }

    /** Low-passes a block in place. */
    void lowPass (float* samples, int numSamples) noexcept;

private:
    float cutoff;
    float inverseSampleRate = 0.0f;
    float G = 0.0f;
    float state = 0.0f;
};

/** The same filter with its high-pass output. */
class OnePoleTptFilter2 : public OnePoleTptFilter
{
public:
    using OnePoleTptFilter::OnePoleTptFilter;

    float highPass (float x) noexcept { return x - lowPass (x); }
};

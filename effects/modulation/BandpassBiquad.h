#pragma once

#include "effects/dsp/Approximations.h"

#include <juce_core/juce_core.h>

/** A band-pass with a Q of 7 and unity gain at its centre, in transposed direct form II. Silent until it is tuned. */
class BandpassBiquad
{
public:
    /** Keeps the state. */
    void tune (float frequencyHz, float sampleRate) noexcept
    {
        constexpr float bandwidth = 1.0f / 7.0f;
        const auto k = tanApprox (juce::MathConstants<float>::pi * frequencyHz * (1.0f / sampleRate));
        const auto damping = bandwidth * k;
        const auto norm = 1.0f / (1.0f + damping + k * k);

        b0 = damping * norm;
        a1 = 2.0f * (k * k - 1.0f) * norm;
        a2 = (1.0f - damping + k * k) * norm;
    }

    /** In a band-pass, b1 is 0 and b2 is -b0. */
    float process (float x) noexcept
    {
        const auto y = b0 * x + s1;
        s1 = snapToZero (s2 - a1 * y);
        s2 = snapToZero (-(b0 * x) - a2 * y);
        return y;
    }

private:
    float b0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float s1 = 0.0f, s2 = 0.0f;
};

#pragma once

#include "effects/dsp/Approximations.h"

#include <juce_core/juce_core.h>

/** A first-order all-pass, which turns the phase by a quarter of a cycle at its frequency. */
class AllpassStage
{
public:
    /** Keeps the frequency and clears the state. */
    void setSampleRate (float sampleRate) noexcept
    {
        inverseSampleRate = 1.0f / sampleRate;
        setFrequency (frequencyHz);
        x1 = y1 = 0.0f;
    }

    void setFrequency (float newFrequencyHz) noexcept
    {
        frequencyHz = newFrequencyHz;
        const auto t = tanApprox (juce::MathConstants<float>::pi * frequencyHz * inverseSampleRate);
        coefficient = (t - 1.0f) / (t + 1.0f);
    }

    float process (float x) noexcept
    {
        const auto y = coefficient * x + x1 - coefficient * y1;
        x1 = x + antiDenormal;
        y1 = y + antiDenormal;
        return y;
    }

private:
    float inverseSampleRate = 0.0f;
    float frequencyHz = 0.0f;
    float coefficient = 0.0f;
    float x1 = 0.0f, y1 = 0.0f;
};

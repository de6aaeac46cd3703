#pragma once

#include "effects/dsp/Approximations.h"

/** A trapezoidal state-variable filter, used as a band-pass. */
class StateVariableFilter
{
public:
    /** Starts at 12 kHz, without resonance. */
    explicit StateVariableFilter (float sampleRate) noexcept;

    /** Keeps the cutoff and resonance and clears the state. */
    void setSampleRate (float newSampleRate) noexcept;

    /** Limited to the range from 30 Hz to Nyquist. */
    void setCutoff (float cutoffHz) noexcept;

    /** From 0 to 1. */
    void setResonance (float resonance) noexcept;

    void reset() noexcept { s1 = s2 = 0.0f; }

    float processBandPass (float x) noexcept
    {
        const auto highPass = (x - s1 * feedbackSum - s2) * inputScale;
        const auto bandPass = g * highPass + s1;
        s1 = snapToZero (2.0f * g * highPass + s1);
        s2 = snapToZero (2.0f * g * bandPass + s2);
        return bandPass;
    }

private:
    void updateCoefficients() noexcept;

    float sampleRate;
    float cutoff = 0.0f;
    float k = 1.0f;
    float g = 0.0f, feedbackSum = 0.0f, inputScale = 0.0f;
    float s1 = 0.0f, s2 = 0.0f;
};

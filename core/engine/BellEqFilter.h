#pragma once

#include "effects/dsp/Approximations.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/Ramp.h"

/** A stereo peaking filter in state-variable form. The gain changes at once; the centre follows a ramp. */
class BellEqFilter
{
public:
    /** The part of the filter that runs every sample. */
    struct Section
    {
        float process (size_t channel, float x) noexcept
        {
            const auto d = x - ic2[channel];
            const auto band = a1 * ic1[channel] + a2 * d;
            const auto low = ic2[channel] + a2 * ic1[channel] + a3 * d;
            ic1[channel] = 2.0f * band - ic1[channel] + antiDenormal;
            ic2[channel] = 2.0f * low - ic2[channel] + antiDenormal;
            return x + m1 * band;
        }

        float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, m1 = 0.0f;
        std::array<float, 2> ic1 {}, ic2 {};
    };

    /** Starts flat at 4 kHz. */
    BellEqFilter (float sampleRate, float quality) noexcept;

    /** Jumps to the target frequency; the state stays. */
    void setSampleRate (float sampleRate) noexcept;
    void setGain (float decibels) noexcept;
    void setFrequency (float centreHz) noexcept;

    /** Takes one step of the frequency's ramp and returns the section to run the block through. */
    Section& advance() noexcept;

private:
    enum class Control
    {
        gainQuarter // the gain in decibels over 40
    };

    const float q;
    float inverseRate = 0.0f;
    ControlSet<Control, 1> controls { { 0.0f } }; // a change of the centre or the rate is announced there too
    float amplitude = 1.0f;
    Ramp frequency;
    Section section;
};

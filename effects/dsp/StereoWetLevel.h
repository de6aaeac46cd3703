#pragma once

#include "effects/dsp/BlockGainRamp.h"
#include "effects/dsp/Ramp.h"

/** The level of a stereo wet signal that is added to the untouched dry signal. */
class StereoWetLevel
{
public:
    explicit StereoWetLevel (float sampleRate) noexcept : levelRamp (sampleRate, halfLevel) {}

    void setSampleRate (float sampleRate) noexcept { levelRamp.setSampleRate (sampleRate); }
    void setLevel (float level) noexcept { levelRamp.setTargetValue (level); }

    /** Goes back to half level. */
    void reset() noexcept;

    /** Adds wet x makeUpGain x level to each channel, taking one step of the ramp. */
    void addTo (float* left, float* right, const float* wetLeft, const float* wetRight, int numSamples,
                float makeUpGain) noexcept;

private:
    static constexpr float halfLevel = 0.5f;

    Ramp levelRamp;
    BlockGainRamp wetRamp { halfLevel };
};

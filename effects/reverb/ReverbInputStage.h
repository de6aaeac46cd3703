#pragma once

#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/reverb/AllpassDelay.h"
#include "effects/reverb/SmoothedFractionalDelay.h"

/** What the mono input passes on its way to the tank: the pre-delay, a low-pass and four diffusers. */
class ReverbInputStage
{
public:
    explicit ReverbInputStage (float sampleRate);

    /** Empties the stage. The diffusers keep their lengths in time. */
    void setSampleRate (float sampleRate);
    void setPreDelay (float x) noexcept;

    void process (float* samples, int numSamples) noexcept;

private:
    const float firstSampleRate;
    SmoothedFractionalDelay preDelay;
    OnePoleTptFilter inputLowPass;
    std::array<AllpassDelay, 4> diffusers;
};

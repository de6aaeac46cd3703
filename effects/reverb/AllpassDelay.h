#pragma once

#include "effects/dsp/Approximations.h"
#include "effects/reverb/ReverbDelayLine.h"

/** A Schroeder all-pass: it smears a sound in time and leaves its spectrum flat. */
class AllpassDelay
{
public:
    AllpassDelay (int numSamples, float feedbackGain) : ring (numSamples), gain (feedbackGain) {}

    float process (float x) noexcept
    {
        auto& slot = ring.advance();
        const auto delayed = slot;
        slot = gain * delayed + x + antiDenormal;
        return delayed - gain * slot;
    }

private:
    ReverbDelayLine ring;
    float gain;
};

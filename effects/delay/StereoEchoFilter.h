#pragma once

#include "effects/dsp/Ramp.h"

/** A filter for each side of a stereo echo. The two take turns on the steps of one cutoff ramp. */
template <typename Filter>
struct StereoEchoFilter
{
    /** Both sides start as copies of `filter`; the ramp sets out from 0 for firstCutoffHz. */
    StereoEchoFilter (float sampleRate, const Filter& filter, float firstCutoffHz) noexcept
        : left (filter), right (filter), cutoffRamp (sampleRate, firstCutoffHz)
    {
    }

    /** Jumps to the target cutoff and clears the states. */
    void setSampleRate (float sampleRate) noexcept
    {
        cutoffRamp.setSampleRate (sampleRate);

        for (auto* filter : { &left, &right })
        {
            filter->setSampleRate (sampleRate);
            filter->setCutoff (cutoffRamp.getTargetValue());
        }
    }

    void setTargetCutoff (float cutoffHz) noexcept { cutoffRamp.setTargetValue (cutoffHz); }

    /** Takes two steps of the ramp, if it is moving. Once per block. */
    void advance() noexcept
    {
        if (! cutoffRamp.isSmoothing())
            return;

        const auto leftHz = cutoffRamp.getNextValue();
        const auto rightHz = cutoffRamp.getNextValue();

        // A ramp of even length ends on the right's turn, which would leave the left one step short for good.
        left.setCutoff (cutoffRamp.isSmoothing() ? leftHz : rightHz);
        right.setCutoff (rightHz);
    }

    void reset() noexcept
    {
        left.reset();
        right.reset();
    }

    Filter left, right;
    Ramp cutoffRamp;
};

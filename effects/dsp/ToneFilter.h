#pragma once

#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/dsp/Ramp.h"

/** A one-pole low-pass whose cutoff follows a knob along a ramp. */
struct ToneFilter
{
    /** The filter starts at cutoffHz; the ramp sets out from 0 for the same value. */
    ToneFilter (float sampleRate, float cutoffHz) noexcept
        : filter (sampleRate, cutoffHz), cutoffRamp (sampleRate, cutoffHz)
    {
    }

    /** Jumps to the target cutoff and clears the state. */
    void setSampleRate (float sampleRate) noexcept
    {
        cutoffRamp.setSampleRate (sampleRate);
        filter.setSampleRate (sampleRate);
        filter.setCutoff (cutoffRamp.getTargetValue());
    }

    void setTargetCutoff (float cutoffHz) noexcept { cutoffRamp.setTargetValue (cutoffHz); }

    /** Takes one step of the ramp, if it is moving. Once per block. */
    void advance() noexcept
    {
        if (cutoffRamp.isSmoothing())
            filter.setCutoff (cutoffRamp.getNextValue());
    }

    OnePoleTptFilter filter;
    Ramp cutoffRamp;
};

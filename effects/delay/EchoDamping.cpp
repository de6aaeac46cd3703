/*
 * Low-passes one channel's echoes while the knob is above 0, and otherwise leaves them untouched.
 */
#include "effects/delay/EchoDamping.h"

#include "effects/dsp/ControlMaps.h"

void EchoDamping::setAmount (float x) noexcept
{
    dampingOn = x > 0.0f;
    dampingFilter.setTargetCutoff (mapToDampingCutoff (x, openHz));
}

void EchoDamping::process (float* wet, int numSamples) noexcept
{
    if (dampingOn)
    {
        dampingFilter.advance();
        dampingFilter.filter.lowPass (wet, numSamples);
    }
    else
    {
        // Clears old samples, so none sound when damping is switched in again.
        dampingFilter.filter.reset();
    }
}

void EchoDamping::skipBlock() noexcept
{
    dampingFilter.advance();
    dampingFilter.filter.reset();
}

/*
 * Damps one channel's echoes and adds them to the dry signal, or skips a block whose peak does not
 * exceed the threshold.
 */
#include "effects/delay/DampedEchoOutput.h"

#include "effects/dsp/BlockPeak.h"
#include "effects/dsp/ControlMaps.h"

void DampedEchoOutput::setSampleRate (float sampleRate) noexcept
{
    EchoOutput::setSampleRate (sampleRate);
    damping.setSampleRate (sampleRate);
}

void DampedEchoOutput::setDamping (float x) noexcept
{
    dampingOn = x > 0.0f;
    damping.setTargetCutoff (mapToDampingCutoff (x, openHz));
}

void DampedEchoOutput::reset() noexcept
{
    EchoOutput::reset();
    setDamping (0.0f);
}

void DampedEchoOutput::addIfAudible (float* samples, float* wet, int numSamples, float makeUpGain,
                                     float threshold) noexcept
{
    if (blockPeak (wet, numSamples) <= threshold)
    {
        // The ramps still step in silence, and the emptied filter brings no old echo into the next
        // audible block.
        damping.advance();
        damping.filter.reset();
        skipBlock();
        return;
    }

    if (dampingOn)
    {
        damping.advance();
        damping.filter.lowPass (wet, numSamples);
    }
    else
    {
        // Otherwise samples from before the switch-out would sound when damping returns.
        damping.filter.reset();
    }

    addTo (samples, wet, numSamples, makeUpGain);
}

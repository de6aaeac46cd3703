/*
 * Scales one channel's echoes by pan and level, gliding to each block's new gain.
 */
#include "effects/delay/EchoOutput.h"

#include "effects/dsp/Approximations.h"

void EchoOutput::setSampleRate (float sampleRate) noexcept
{
    panRamp.setSampleRate (sampleRate);
    levelRamp.setSampleRate (sampleRate);
}

void EchoOutput::setPan (float x, bool isLeft) noexcept
{
    // Square roots keep the summed power of both sides steady: about 0.707 each at the centre.
    panRamp.setTargetValue (fastSqrt (isLeft ? 1.0f - x : x));
}

void EchoOutput::reset() noexcept
{
    wetRamp.jumpTo (0.5f);
    // At the centre both sides get the same gain, so either flag serves.
    setPan (0.5f, true);
    setLevel (0.5f);
}

void EchoOutput::addTo (float* samples, const float* wet, int numSamples, float makeUpGain) noexcept
{
    wetRamp.rampTo (getNextGain(), numSamples, [=] (int i, float gain) { samples[i] += wet[i] * makeUpGain * gain; });
}

void EchoOutput::skipBlock() noexcept
{
    if (panRamp.isSmoothing() || levelRamp.isSmoothing())
        wetRamp.jumpTo (getNextGain());
}

/*
 * Blends a wet block into the dry samples in place. Each apply() takes one step of the dry ramp
 * for the whole block, while the wet level glides across the samples to gain times wetGain, which
 * the setters only store.
 */
#include "effects/dsp/DryWetMix.h"

#include "effects/dsp/Approximations.h"

namespace
{
void mixChannel (float* samples, const float* wet, int numSamples, float dryLevel, float makeUpGain,
                 BlockGainRamp& wetRamp, float wetLevel) noexcept
{
    wetRamp.rampTo (wetLevel, numSamples,
                    [=] (int i, float level) { samples[i] = dryLevel * samples[i] + wet[i] * makeUpGain * level; });
}
} // namespace

DryWetMix::DryWetMix (float sampleRate, float firstDryLevel, float firstWetLevel) noexcept
    : dryRamp (sampleRate, firstDryLevel), wetRamp (firstWetLevel), wetGain (firstWetLevel)
{
}

void DryWetMix::setMix (float x) noexcept
{
    // Square roots keep the summed power at about 1: at x = 0.5 both levels are about 0.707.
    dryRamp.setTargetValue (fastSqrt (1.0f - x));
    wetGain = fastSqrt (x);
}

void DryWetMix::reset (float x, float lastWetGain) noexcept
{
    gain = 1.0f;
    wetRamp.jumpTo (lastWetGain);
    setMix (x);
}

void DryWetMix::apply (float* samples, const float* wet, int numSamples, float makeUpGain) noexcept
{
    mixChannel (samples, wet, numSamples, dryRamp.getNextValue(), makeUpGain, wetRamp, gain * wetGain);
}

void DryWetMix::apply (float* left, float* right, const float* wetLeft, const float* wetRight, int numSamples) noexcept
{
    const auto dryLevel = dryRamp.getNextValue();
    const auto wetLevel = gain * wetGain;
    // The left channel runs on a copy so that both channels ramp from the same level; only the
    // right call moves the member on.
    auto leftRamp = wetRamp;

    mixChannel (left, wetLeft, numSamples, dryLevel, 1.0f, leftRamp, wetLevel);
    mixChannel (right, wetRight, numSamples, dryLevel, 1.0f, wetRamp, wetLevel);
}

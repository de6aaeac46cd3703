/*
 * Rounds each channel to multiples of a step, low-passes the result and blends it with the input.
 * setParameter() passes knob values to the engines, whose setters hand them to ramps as targets.
 * process() draws one crush value and one depth per block, so the step holds for a whole block.
 */
#include "effects/distortion/VnLofiProcessor.h"

#include "effects/distortion/Rounding.h"
#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr double modRampSeconds = 0.01;

/** The quantiser works on the doubled signal, and the mix halves it again. */
constexpr float inputGain = 2.0f;

/** From 0.0001 to 0.9. */
float quantiserStep (float amount) noexcept
{
    // The clamp is needed because crush and LFO are added and may pass 1 together. The step stays
    // above 0, so process() can divide by it.
    return 1.0f - (0.9999f - juce::jlimit (0.0f, 1.0f, amount) * 0.89989996f);
}
} // namespace

LofiEngine::LofiEngine (float sampleRate)
    : mix (sampleRate, 0.0f, 1.0f),
      crushAmount (sampleRate, 0.0f),
      modDepthTarget (sampleRate, 0.0f, modRampSeconds),
      toneFilter (sampleRate, mapToToneCutoff (0.0f))
{
}

void LofiEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, mix, crushAmount, modDepthTarget, toneFilter);
}

void LofiEngine::reset() noexcept
{
    // process() uses this before it works out a new one, so an old value would still colour the
    // first block.
    lfoValue = 0.0f;
    setModDepth (0.0f);
    setCrush (0.0f);
    setTone (0.0f);
    mix.reset (1.0f, 1.0f);
}

void LofiEngine::setCrush (float x) noexcept
{
    crushAmount.setTargetValue (expCurve (x));
}

void LofiEngine::setModDepth (float x) noexcept
{
    modDepthTarget.setTargetValue (0.9f * expCurve (x));
}

void LofiEngine::setTone (float x) noexcept
{
    toneFilter.setTargetCutoff (mapToToneCutoff (x));
}

void LofiEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto step = quantiserStep (lfoValue + crushAmount.getNextValue());

    // The LFO's last sample in this block sets the step of the next.
    const auto t = tri (phases[numSamples - 1]);
    // The square is never negative, so the LFO can only coarsen the step: 0.5 at a depth of 0.9
    // adds 0.225.
    lfoValue = t * t * modDepthTarget.getNextValue();

    toneFilter.advance();
    LocalCopy tone { toneFilter.filter };
    auto* wet = work[0];

    // At a step of 0.9, a sample of 0.3 doubles to 0.6 and rounds to 0.9, while 0.2 gives 0.4 and
    // rounds to 0.
    for (int i = 0; i < numSamples; ++i)
        wet[i] = tone.lowPass (roundHalfAwayFromZero (inputGain * samples[i] / step) * step);

    mix.apply (samples, wet, numSamples, 1.0f / inputGain);
}

void VnLofiProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: lfo.setRate (value); break;
        case mod: forEachEngine ([=] (auto& engine) { engine.setModDepth (value); }); break;
        case crush: forEachEngine ([=] (auto& engine) { engine.setCrush (value); }); break;
        case hiDamp: forEachEngine ([=] (auto& engine) { engine.setTone (value); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.mix.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

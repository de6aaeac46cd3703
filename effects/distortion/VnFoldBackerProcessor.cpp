/*
 * Distorts each channel by folding or clipping it at a threshold, after an optional bias has
 * pushed it off centre. The work happens in a wet buffer, so the input stays intact until the mix
 * blends the two at the end. Threshold and bias are fetched once per block, and the tone filter
 * runs last on the wet signal to soften what the distortion adds.
 */
#include "effects/distortion/VnFoldBackerProcessor.h"

#include "effects/dsp/ControlMaps.h"

namespace
{
constexpr float gainRangeDb = 16.0f;

/** Quiet samples become 0 instead, so that the bias does not turn silence into a constant offset. */
float addBias (float x, float bias) noexcept
{
    return std::abs (x) > 0.01f ? x + bias : 0.0f;
}

/** What is left of x >= 0 after whole periods. Exact like std::fmod, which is slow enough to keep for huge samples. */
float remainderOf (float x, float period) noexcept
{
    // Staying below this count also keeps the number of periods well within the range of int. For
    // x = 5 and a period of 2 there are 2.5 periods, and 5 - 2 * 2 leaves 1.
    constexpr double mostExactPeriods = 1.0e6;
    const auto periods = (double) x / period;
    return periods < mostExactPeriods ? (float) (x - (double) period * (int) periods) : std::fmod (x, period);
}

/** Mirrors x at -limit and +limit until it lies between them. */
float foldInto (float x, float limit) noexcept
{
    // A triangle wave with a period of four limits. With a limit of 1, an x of 1.3 gives |0.3 - 2|
    // - 1 = 0.7, and 3.5 gives |2.5 - 2| - 1 = -0.5, having been mirrored at both ends.
    const auto folded = std::abs (remainderOf (std::abs (x - limit), 4.0f * limit) - 2.0f * limit) - limit;
    // Samples within the limit are returned untouched, free of the rounding in the formula.
    return std::abs (x) > limit ? folded : x;
}
} // namespace

FoldBackerEngine::FoldBackerEngine (float sampleRate)
    : mix (sampleRate, 0.0f, 1.0f),
      threshold (sampleRate, 1.0f),
      bias (sampleRate, 0.0f),
      toneFilter (sampleRate, mapToToneCutoff (0.0f))
{
}

void FoldBackerEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, mix, threshold, bias, toneFilter);
}

void FoldBackerEngine::reset() noexcept
{
    setFoldBack (false);
    setBiasSign (false);
    setThreshold (1.0f);
    setBias (0.0f);
    setTone (0.0f);
    mix.reset (1.0f, 1.0f);
}

void FoldBackerEngine::setBias (float x) noexcept
{
    bias.setTargetValue (0.33f * expCurve (x));
}

void FoldBackerEngine::setTone (float x) noexcept
{
    toneFilter.setTargetCutoff (mapToToneCutoff (x));
}

void FoldBackerEngine::process (float* samples, int numSamples) noexcept
{
    const auto limit = threshold.getNextValue();
    // The ramp carries only the size of the bias; the sign is applied afterwards.
    const auto shift = biasSign * bias.getNextValue();
    auto* wet = work[0];

    // Without a bias the samples are copied, since addBias would mute everything up to 0.01 even
    // for a shift of 0.
    if (shift != 0.0f)
        std::transform (samples, samples + numSamples, wet, [=] (float x) { return addBias (x, shift); });
    else
        std::copy_n (samples, numSamples, wet);

    // At a limit of 1, a sample of 1.3 folds back to 0.7 but clips to 1.
    if (foldBack)
        std::transform (wet, wet + numSamples, wet, [=] (float x) { return foldInto (x, limit); });
    else
        juce::FloatVectorOperations::clip (wet, wet, -limit, limit, numSamples);

    toneFilter.advance();
    toneFilter.filter.lowPass (wet, numSamples);
    mix.apply (samples, wet, numSamples);
}

void VnFoldBackerProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [=] (FoldBackerEngine& engine)
        {
            switch (index)
            {
                case threshold: engine.setThreshold (value); break;
                case bias: engine.setBias (value); break;
                case hiDamp: engine.setTone (value); break;
                case gain: engine.mix.setGain (mapToGain (value, gainRangeDb)); break;
                case mix: engine.mix.setMix (value); break;
                case fold: engine.setFoldBack (isOn (value)); break;
                case negativeBias: engine.setBiasSign (isOn (value)); break;
            }
        });
}

void VnFoldBackerProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    processEngines (buffer, numSamples);
}

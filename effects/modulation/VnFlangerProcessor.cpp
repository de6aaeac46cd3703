/*
 * Sweeps a delay-line tap with the caller's phases and returns part of the output to the line,
 * within a fixed limit. Mod does not alter the width of the sweep: it slides the whole sweep
 * towards a shorter or longer delay. Both ramps are read once per block, so within a block only
 * the phase moves the tap.
 */
#include "effects/modulation/VnFlangerProcessor.h"

namespace
{
constexpr float baseDelaySeconds = 0.002f;
constexpr float sweepSeconds = 0.007f;
constexpr float offsetSeconds = 0.008f;
constexpr double lineSeconds = 0.5;
constexpr float feedbackCutoffHz = 80.0f;
constexpr float makeUpGain = 1.2f;

/** At some fast rates the moving all-pass read adds energy, which at full feedback would grow without end. */
constexpr float feedbackCeiling = 4.0f;
} // namespace

FlangerEngine::FlangerEngine (float rate)
    : ModulationEngine (rate, 0.707f, 0.707f),
      sampleRate (rate),
      feedbackRamp (rate, 0.5f),
      modRamp (rate, 0.5f),
      delay (rate, lineSeconds, feedbackCutoffHz)
{
}

void FlangerEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, feedbackRamp, modRamp, delay);
}

void FlangerEngine::reset() noexcept
{
    delay.clear();
    setMod (0.5f);
    setFeedback (0.5f);
    mix.reset (0.5f, 0.707f);
}

void FlangerEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto baseDelaySamples = baseDelaySeconds * sampleRate;
    const auto sweepSamples = sweepSeconds * sampleRate;
    const auto offsetSamples = (1.0f - modRamp.getNextValue()) * (offsetSeconds * sampleRate);
    auto* wet = wetBuffer[0];

    SweptDelay::Loop loop { delay };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = tri (phases[i]);

        // At 48 kHz with Mod at 1, t at 0 gives 96 + 1 = 97 samples and t at 1 gives 336 + 97 =
        // 433.
        wet[i] = loop.read (sweepSamples * t * t + baseDelaySamples + offsetSamples + 1.0f);
        loop.write (samples[i], juce::jlimit (-feedbackCeiling, feedbackCeiling, feedback * wet[i]));
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

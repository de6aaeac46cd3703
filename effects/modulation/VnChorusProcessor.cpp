/*
 * Reads a delay line at a swept point, writes the low-passed input and part of what was read back
 * into it, and mixes the result with the dry block. The phases come from the caller, one per
 * sample, while the feedback amount is taken once and holds for the whole block.
 */
#include "effects/modulation/VnChorusProcessor.h"

namespace
{
constexpr float baseDelaySeconds = 0.007f;
constexpr float sweepSeconds = 0.015f;
constexpr double lineSeconds = 0.1;
constexpr float feedbackCutoffHz = 60.0f;
constexpr double modRampSeconds = 0.01;
constexpr float defaultDepth = 0.5f;
constexpr float makeUpGain = 1.3f;
} // namespace

ChorusEngine::ChorusEngine (float rate)
    : ModulationEngine (rate, 0.707f, 0.707f),
      sampleRate (rate),
      feedbackRamp (rate, 0.0f),
      modRamp (rate, defaultDepth, modRampSeconds),
      inputLowPass (rate, 8000.0f),
      delay (rate, lineSeconds, feedbackCutoffHz)
{
    modRamp.jumpToTarget();
}

void ChorusEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, feedbackRamp, modRamp, inputLowPass, delay);
}

void ChorusEngine::reset() noexcept
{
    delay.clear();
    setMod (defaultDepth);
    // The depth takes its target at once instead of gliding there over the 10 ms ramp.
    modRamp.jumpToTarget();
    setFeedback (0.0f);
    mix.reset (0.5f, 0.707f);
}

void ChorusEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto baseDelaySamples = baseDelaySeconds * sampleRate;
    const auto sweepSamples = sweepSeconds * sampleRate;
    auto* wet = wetBuffer[0];

    SweptDelay::Loop loop { delay };
    LocalCopy inputFilter { inputLowPass };

    for (int i = 0; i < numSamples; ++i)
    {
        // Advanced every sample: a step in the depth would be a jump of the read position, and so a click.
        const auto depth = modRamp.getNextValue();
        const auto t = tri (phases[i]);

        // At 48 kHz, with a depth of 0.5 and t at 1, this is 336 + 720 * 0.5 = 696 samples, or
        // 14.5 ms.
        wet[i] = loop.read (baseDelaySamples + sweepSamples * (depth * t * t));
        loop.write (inputFilter.lowPass (samples[i]), feedback * wet[i]);
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

/*
 * Sweeps the tap of a delay line with the caller's phases and feeds its output back through a
 * saturation curve. Delay time, feedback and depth are read from their ramps once at the start of
 * process and stay fixed for the block, so only the phases move the tap within it.
 */
#include "effects/modulation/VnCombProcessor.h"

#include "effects/modulation/FeedbackSaturation.h"

namespace
{
constexpr float shortestSeconds = 0.003f;
constexpr float longestSeconds = 0.03f;
constexpr double lineSeconds = 0.1;
constexpr float feedbackCutoffHz = 80.0f;
constexpr double delayTimeRampSeconds = 0.001;
constexpr double modRampSeconds = 0.01;
constexpr float makeUpGain = 1.2f;
} // namespace

CombEngine::CombEngine (float rate)
    : ModulationEngine (rate, 0.707f, 0.707f),
      sampleRate (rate),
      delayTimeRamp (rate, std::sqrt (shortestSeconds * longestSeconds), delayTimeRampSeconds),
      feedbackRamp (rate, 0.5f),
      modRamp (rate, 0.5f, modRampSeconds),
      delay (rate, lineSeconds, feedbackCutoffHz)
{
}

void CombEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, delayTimeRamp, feedbackRamp, modRamp, delay);
}

void CombEngine::reset() noexcept
{
    delay.clear();
    setMod (0.5f);
    setDelayTime (0.5f);
    setFeedback (0.5f);
    mix.reset (0.5f, 0.707f);
}

void CombEngine::setDelayTime (float x) noexcept
{
    // The target is in seconds and process multiplies it by the sample rate, so the set time
    // survives a change of rate.
    delayTimeRamp.setTargetValue (mapToLogRange (x, shortestSeconds, longestSeconds));
}

void CombEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto fullDelaySamples = sampleRate * delayTimeRamp.getNextValue();
    const auto depth = modRamp.getNextValue();
    auto* wet = wetBuffer[0];

    SweptDelay::Loop loop { delay };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = tri (phases[i]);

        // With a set time of 1440 samples and full depth, t at 0 reads 144 samples back and t at 1
        // reads 1440. The added tenth keeps the tap away from the write position.
        wet[i] = loop.read (fullDelaySamples * (depth * t * t) * 0.9f + fullDelaySamples * 0.1f);
        // A product of 1 returns as 1 / 1.28 = 0.78 and one of 3 as 3 / 3.52 = 0.85, so a loud
        // ring loses a larger share than a quiet one.
        loop.write (samples[i], saturateFeedback (feedback * wet[i]));
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

void VnCombProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: lfo.setRate (value); break;
        case mod: forEachEngine ([=] (auto& engine) { engine.setMod (value); }); break;
        case delayTime: forEachEngine ([=] (auto& engine) { engine.setDelayTime (value); }); break;
        case feedback: forEachEngine ([=] (auto& engine) { engine.setFeedback (value); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

/*
 * Shifts a channel's partials by splitting it into two signals a quarter cycle apart and
 * multiplying them with the two carriers. The controls only set targets and flags, which the
 * engines take up when they process a block. The shifted block is saturated and kept, and goes
 * into the input of the next one.
 */
#include "effects/spectral/VnFreqShifterProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float makeUpGain = 1.2f;

// Peaks at about 0.945 where x is near 1.89 and falls again beyond, so the fed-back signal stays
// below 1 however loud the wet one gets.
float saturate (float x) noexcept
{
    return x / (0.28f * (x * x) + 1.0f);
}
} // namespace

FreqShifterEngine::FreqShifterEngine (float sampleRate) : mix (sampleRate, 0.0f, 1.0f), feedbackLevel (sampleRate, 0.0f)
{
}

void FreqShifterEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, mix, feedbackLevel);
}

void FreqShifterEngine::growBuffers (int numSamples)
{
    carrierBuffer.grow (numSamples);
    wetBuffer.grow (numSamples);
    feedbackBuffer.grow (numSamples);
}

void FreqShifterEngine::reset() noexcept
{
    setShiftOn (false);
    setFeedback (0.0f);
    mix.reset (1.0f, 1.0f);
}

void FreqShifterEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    // Stepped once per block and ahead of the early return, so the ramp also moves on while the
    // shift is off.
    const auto feedback = feedbackLevel.getNextValue();

    if (! shiftOn)
        return;

    auto* firstCarrier = carrierBuffer[0];
    auto* secondCarrier = carrierBuffer[1];
    auto* wet = wetBuffer[0];
    auto* fedBack = feedbackBuffer[0];
    carriers.render (firstCarrier, secondCarrier, phases, numSamples);

    LocalCopy splitter { hilbert };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto [inPhase, quadrature] = splitter.process (samples[i] + fedBack[i]);
        wet[i] = (inPhase * firstCarrier[i] - quadrature * secondCarrier[i]) * makeUpGain;
    }

    // Taken before the mix, so Gain and Mix do not change the feedback loop.
    for (int i = 0; i < numSamples; ++i)
        fedBack[i] = saturate (wet[i] * feedback);

    mix.apply (samples, wet, numSamples);
}

void VnFreqShifterProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case shift:
            lfo.setRate (value);
            forEachEngine ([=] (auto& engine) { engine.setShiftOn (value > 0.0f); });
            break;

        case offset:
            // At 0 the last offset stays stored, and only the stereo flag goes off. The top of the
            // control gives half a cycle.
            if (value > 0.0f)
                stereoOffset = 0.5f * value;

            stereo = value > 0.0f;
            break;

        case feedback: forEachEngine ([=] (auto& engine) { engine.setFeedback (value); }); break;
        case gain: forEachEngine ([=] (auto& engine) { engine.mix.setGain (mapToGain (value)); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.mix.setMix (value); }); break;
    }
}

void VnFreqShifterProcessor::reset()
{
    LfoEffectProcessor::reset();
    lfo.setRate (0.0f);
}

void VnFreqShifterProcessor::renderStereoPhases (float* left, float* right, int numSamples)
{
    lfo.renderStereoOffset (left, right, numSamples, stereoOffset);
}

/*
 * Turns the level of the louder channel into one gain for both, sample by sample, and hands the
 * gated pair to the mix along with the dry input. The controls are stored in mapped units; process
 * turns the times into per-sample steps once per block, and the shutter carries its state and gain
 * from one block to the next.
 */
#include "effects/dynamics/VnGateProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float gainRangeDb = 16.0f;
constexpr float smallestGain = 1.0e-10f;
} // namespace

GateEngine::GateEngine (float rate) : mix (rate, 0.0f, 1.0f), sampleRate (rate)
{
    restoreControls();
}

void GateEngine::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    mix.setSampleRate (sampleRate);
}

void GateEngine::reset() noexcept
{
    shutter = {};
    restoreControls();
    mix.reset (1.0f, 1.0f);
}

void GateEngine::restoreControls() noexcept
{
    setThreshold (0.5f);
    setAttack (0.3f);
    setRelease (0.5f);
}

void GateEngine::setThreshold (float x) noexcept
{
    threshold = mapToThreshold (x);
}

void GateEngine::setAttack (float x) noexcept
{
    attackMs = mapToLogRange (x, 0.5f, 500.0f);
}

void GateEngine::setRelease (float x) noexcept
{
    releaseMs = mapToLogRange (x, 10.0f, 1500.0f);
}

GateEngine::Timing GateEngine::getTiming() const noexcept
{
    // The fades are straight lines, so a step is one over the length of the fade: an attack of 0.5
    // ms at 48 kHz lasts 24 samples and adds 1/24 per sample.
    const auto attackSamples = attackMs * 0.001f * sampleRate;
    const auto releaseSamples = releaseMs * 0.001f * sampleRate;
    return { 1.0f / attackSamples, 1.0f / releaseSamples, juce::roundToInt (releaseSamples) };
}

float GateEngine::Shutter::getNextGain (bool isTriggered, const Timing& timing) noexcept
{
    if (state == State::open)
    {
        // The sample that takes the counter below 0 already falls through to the closing step, so
        // a hold time of 480 gives 480 untriggered samples at full gain.
        holdCounter = isTriggered ? timing.holdTime : holdCounter - 1;

        if (holdCounter >= 0)
            return 1.0f;

        state = State::closing;
    }

    // Once begun, an opening runs to the top even if the signal drops at once. A trigger during
    // closing climbs from the gain reached so far, so the gain does not jump.
    if (isTriggered || state == State::opening)
    {
        gateGain += timing.attackIncrement;
        state = gateGain > 1.0f ? State::open : State::opening;
        gateGain = std::min (gateGain, 1.0f);
        holdCounter = timing.holdTime;
    }
    else if (state == State::closing)
    {
        gateGain -= timing.releaseDecrement;

        // Rounding may leave the last step just off 0; this snaps the gain to 0 and the state to
        // closed.
        if (gateGain < smallestGain)
            *this = {};
    }

    return gateGain;
}

void GateEngine::process (float* left, float* right, int numSamples) noexcept
{
    const auto timing = getTiming();
    const float openingLevel = threshold;
    auto* wetLeft = work[0];
    auto* wetRight = work[1];
    LocalCopy gate { shutter };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto level = std::max (std::abs (left[i]), std::abs (right[i]));
        const auto gain = gate.getNextGain (level >= openingLevel, timing);
        wetLeft[i] = left[i] * gain;
        wetRight[i] = right[i] * gain;
    }

    mix.apply (left, right, wetLeft, wetRight, numSamples);
}

void VnGateProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case threshold: engine->setThreshold (value); break;
        case attack: engine->setAttack (value); break;
        case release: engine->setRelease (value); break;
        case gain: engine->mix.setGain (mapToGain (value, gainRangeDb)); break;
        case mix: engine->mix.setMix (value); break;
    }
}

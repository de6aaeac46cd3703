/*
 * Renders a running phase into blocks, for one channel or for two with an offset between them.
 * Each render call first brings the increment up to date, then continues from the stored phase and
 * stores the last one for the next block. The right channel is computed from the left, so the
 * phase moves on once per block.
 */
#include "effects/dsp/LfoPhaseGenerator.h"

#include "effects/dsp/ControlMaps.h"

#include <functional>

namespace
{
/** Renders the phases after `phase`, wrapping each for which isPast (phase, 1) holds, and returns the last. */
template <typename IsPast>
float render (float phase, float increment, float* phases, int numSamples, IsPast isPast) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        phase += increment;

        // One subtraction is enough while the increment is below 1: 0.9 + 0.3 gives 1.2, which
        // wraps to 0.2.
        if (isPast (phase, 1.0f))
            phase -= 1.0f;

        phases[i] = phase;
    }

    return phase;
}

template <typename IsPast>
void shift (const float* phases, float offset, float* shifted, int numSamples, IsPast isPast) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto sum = phases[i] + offset;
        shifted[i] = isPast (sum, 1.0f) ? sum - 1.0f : sum;
    }
}
} // namespace

LfoPhaseGenerator::LfoPhaseGenerator (float initialSampleRate, float lowestHz, float highestHz) noexcept
    : sampleRate (initialSampleRate), minHz (lowestHz), maxHz (highestHz)
{
}

void LfoPhaseGenerator::setRate (float x) noexcept
{
    controls.set (Control::rate, x);
}

void LfoPhaseGenerator::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    phase = 0.0f;
    // The sample rate is not one of the controls, so without this the next block would keep the
    // old increment.
    controls.announceChange();
}

void LfoPhaseGenerator::updateIncrement() noexcept
{
    controls.deriveIfChanged ([this] (const auto& control)
                              { increment = mapToLogRange (control[Control::rate], minHz, maxHz) / sampleRate; });
}

void LfoPhaseGenerator::renderMono (float* phases, int numSamples) noexcept
{
    updateIncrement();
    phase = render (phase, increment, phases, numSamples, std::greater_equal<>());
}

void LfoPhaseGenerator::renderStereo (float* left, float* right, int numSamples) noexcept
{
    renderMono (left, numSamples);
    shift (left, 0.5f, right, numSamples, std::greater_equal<>());
}

void LfoPhaseGenerator::renderStereoOffset (float* left, float* right, int numSamples, float offset) noexcept
{
    updateIncrement();
    phase = render (phase, increment, left, numSamples, std::greater<>());
    shift (left, offset, right, numSamples, std::greater<>());
}

/*
 * Changes pitch by reading a short delay ring with two moving taps per channel. The setters only
 * store control values; at the start of a block these become sweep rates, which set the speed of
 * the phasors. A phasor's two positions serve both as the delays of the taps and as their places
 * in the crossfade window. The sum of the two taps is the wet signal, which is mixed with the
 * input last.
 */
#include "effects/spectral/VnPitchShifterProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"
#include "effects/dsp/TableLookup.h"

namespace
{
/** The rings, phasors and ramps are timed against this rate, whatever the host's. */
constexpr float referenceRate = 44100.0f;
constexpr double ringSeconds = 0.05;
// 0.05 s at 44100 Hz makes 2205 samples.
constexpr auto ringSamples = (float) (ringSeconds * referenceRate);

constexpr int windowSize = 1024;
constexpr int firstFlatEntry = 256;
constexpr int lastFlatEntry = 767;

/** Rises over its first quarter and falls over its last. */
const auto crossfadeWindow = []
{
    constexpr float nearlyPi = 3.1415f;
    // A raised cosine that reaches 1 where 2 * i / 511.5 equals top. With top 1, entry 0 gives 0
    // and entry 256 about 1; with top 3, entry 1023 is back at 0.
    const auto slope = [] (std::size_t i, float top)
    { return 0.5f * (1.0f + (float) std::cos ((double) (nearlyPi * (2.0f * (float) i / 511.5f - top)))); };

    std::array<float, windowSize + 2> window {}; // the position can be exactly 1

    for (std::size_t i = 0; i < windowSize; ++i)
        window[i] = i < firstFlatEntry ? slope (i, 1.0f) : i <= lastFlatEntry ? 1.0f : slope (i, 3.0f);

    return window;
}();

// A tap that jumps between 0 and 1 is silent there, while its partner stands near 0.5 at full gain
// and covers the jump.
float crossfadeAt (float position) noexcept
{
    const auto scaled = position * windowSize;
    return scaled >= firstFlatEntry && scaled <= lastFlatEntry ? 1.0f : interpolate (crossfadeWindow, scaled);
}

/** How far each channel's pitch factor lies from 1 with Shift at the top. */
struct Reach
{
    float left, right;
};

// Signed, so a downward reach lowers the factor: fully up gives 1 + 1 = 2, fully down 1 - 0.5 =
// 0.5. Only the upward detune treats the channels differently, with 1.07 on the left and 1.05 on
// the right.
Reach reachOf (bool shiftUp, bool detuneMode) noexcept
{
    if (detuneMode)
        return shiftUp ? Reach { 1.07f - 1.0f, 1.05f - 1.0f } : Reach { 1.0f - 1.1f, 1.0f - 1.1f };

    return shiftUp ? Reach { 1.0f, 1.0f } : Reach { -0.5f, -0.5f };
}

/** A tap whose delay grows by 1 - pitchFactor every sample plays at that pitch. */
float sweepRateHz (float pitchFactor) noexcept
{
    // The ring is swept 44100 / 2205 = 20 times a second at a factor of 0. A factor of 2 gives -20
    // Hz, so the delay shrinks by one sample per sample; 0.5 gives 10 Hz.
    return (1.0f - pitchFactor) * (referenceRate / ringSamples);
}

// One subtraction is enough, as the callers add at most a small step or half a cycle to a phase of
// up to 1. Exactly 1 stays 1.
float wrap (float phase) noexcept
{
    return phase > 1.0f ? phase - 1.0f : phase;
}

void shiftChannel (DelayLine& ring, DualPhasor& phasor, const float* input, float* wet, int numSamples) noexcept
{
    DelayLine::Head line { ring };
    LocalCopy sweep { phasor };

    // An all-pass read would resonate under taps that move this fast.
    const auto readTap = [&] (float position)
    { return line.readLinear (position * ringSamples) * crossfadeAt (position); };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto [first, second] = sweep.getNextPositions();
        wet[i] = readTap (first) + readTap (second);
        line.write (input[i]);
    }
}
} // namespace

void DualPhasor::setRate (float rateHz) noexcept
{
    // The sign is kept apart from the step, so the phase only ever rises and needs wrapping at the
    // top alone. A falling sweep is read as 1 - phase.
    ascending = rateHz >= 0.0f;
    increment = std::abs (rateHz) / referenceRate;
}

std::pair<float, float> DualPhasor::getNextPositions() noexcept
{
    phase = wrap (phase + increment);
    const auto partner = wrap (phase + 0.5f);
    return ascending ? std::pair (phase, partner) : std::pair (1.0f - phase, 1.0f - partner);
}

PitchShifterEngine::PitchShifterEngine (float)
    : mix (referenceRate, 0.0f, 1.0f),
      rateLeft (referenceRate, 0.0f),
      rateRight (referenceRate, 0.0f),
      ringLeft (referenceRate, ringSeconds),
      ringRight (referenceRate, ringSeconds)
{
    mix.reset (1.0f, /* lastWetGain */ 0.0f);
}

void PitchShifterEngine::setSampleRate (float) noexcept
{
    // The ramps jump to their targets, which must first take up the latest changes.
    deriveRates();
    setSampleRateOf (referenceRate, mix, rateLeft, rateRight);
}

void PitchShifterEngine::setShift (float x) noexcept
{
    // The lower limit keeps the taps moving: 0.001 upwards without detune still sweeps at -0.02
    // Hz.
    controls.set (Control::shiftAmount, juce::jlimit (0.001f, 1.0f, expCurve (x)));
}

void PitchShifterEngine::setOffset (float x) noexcept
{
    // An x of 0 gives exactly 1, which process() compares against to let the right channel follow
    // the left.
    controls.set (Control::offsetFactor, 1.0f + (1.3f - 1.0f) * x);
}

void PitchShifterEngine::setDetuneMode (bool shouldDetune) noexcept
{
    controls.set (Control::detuneMode, shouldDetune ? 1.0f : 0.0f);
}

void PitchShifterEngine::setShiftUp (bool shouldShiftUp) noexcept
{
    controls.set (Control::shiftUp, shouldShiftUp ? 1.0f : 0.0f);
}

// The offset scales only the right channel's reach. Shifting up with an amount of 0.5 and an
// offset factor of 1.3 gives 1.5 on the left and 1.65 on the right, so -10 and -13 Hz.
void PitchShifterEngine::deriveRates() noexcept
{
    controls.deriveIfChanged (
        [this] (const Controls::Values& control)
        {
            const auto reach = reachOf (control[Control::shiftUp] > 0.0f, control[Control::detuneMode] > 0.0f);
            const auto shiftAmount = control[Control::shiftAmount];
            offsetFactor = control[Control::offsetFactor];
            rateLeft.setTargetValue (sweepRateHz (1.0f + reach.left * shiftAmount));
            rateRight.setTargetValue (sweepRateHz (1.0f + reach.right * offsetFactor * shiftAmount));
        });
}

void PitchShifterEngine::process (float* left, float* right, int numSamples) noexcept
{
    // Has to come before the ramps are read, so that this block already heads for the new targets.
    // The rates then hold for the whole block.
    deriveRates();
    phasorLeft.setRate (rateLeft.getNextValue());
    phasorRight.setRate (rateRight.getNextValue());

    // Without an offset the right channel's own phasor rests, and its taps stand where the left's do.
    const auto rightOffset = offsetFactor != 1.0f;
    // Copied before the left channel is rendered, so that both channels start the block from the
    // same position.
    auto twinOfLeft = phasorLeft;

    shiftChannel (ringLeft, phasorLeft, left, wetSum[0], numSamples);
    shiftChannel (ringRight, rightOffset ? phasorRight : twinOfLeft, right, wetSum[1], numSamples);
    mix.apply (left, right, wetSum[0], wetSum[1], numSamples);
}

void VnPitchShifterProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case shift: engine->setShift (value); break;
        case offset: engine->setOffset (value); break;
        case gain: engine->mix.setGain (mapToGain (value)); break;
        case mix: engine->mix.setMix (value); break;
        case detune: engine->setDetuneMode (isOn (value)); break;
        case down: engine->setShiftUp (! isOn (value)); break;
    }
}

#include "effects/spectral/VnPitchShifterProcessor.h"

#include "effects/dsp/ControlMaps.h"

namespace
{
/** The rings, phasors and ramps are timed against this rate, whatever the host's. */
constexpr float referenceRate = 44100.0f;
constexpr double ringSeconds = 0.05;
constexpr auto ringSamples = (float) (ringSeconds * referenceRate);
constexpr int windowSize = 1024;

/** Rises over its first quarter and falls over its last. */
const auto crossfadeWindow = []
{
    constexpr float nearlyPi = 3.1415f;
    const auto slope = [] (std::size_t i, float top)
    { return 0.5f * (1.0f + (float) std::cos ((double) (nearlyPi * (2.0f * (float) i / 511.5f - top)))); };

    std::array<float, windowSize + 1> window {};

    for (std::size_t i = 0; i < windowSize; ++i)
        window[i] = i < windowSize / 4 ? slope (i, 1.0f) : i < 3 * windowSize / 4 ? 1.0f : slope (i, 3.0f);

    return window;
}();

float crossfadeAt (float position) noexcept
{
    const auto scaled = position * windowSize;
    const auto index = std::min ((int) scaled, windowSize - 1); // the position can be exactly 1
    const auto fraction = scaled - (float) index;
    const auto* entry = crossfadeWindow.data() + index;
    return (1.0f - fraction) * entry[0] + fraction * entry[1];
}

/** How far each channel's pitch factor lies from 1 with Shift at the top. */
struct Reach
{
    float left, right;
};

Reach reachOf (bool shiftUp, bool detuneMode) noexcept
{
    if (detuneMode)
        return shiftUp ? Reach { 1.07f - 1.0f, 1.05f - 1.0f } : Reach { 1.0f - 1.1f, 1.0f - 1.1f };

    return shiftUp ? Reach { 1.0f, 1.0f } : Reach { -0.5f, -0.5f };
}

/** A tap whose delay grows by 1 - pitchFactor every sample plays at that pitch. */
float sweepRateHz (float pitchFactor) noexcept
{
    return (1.0f - pitchFactor) * (referenceRate / ringSamples);
}

float wrap (float phase) noexcept
{
    return phase > 1.0f ? phase - 1.0f : phase;
}
} // namespace

void DualPhasor::setRate (float rateHz) noexcept
{
    ascending = rateHz >= 0.0f;
    increment = std::abs (rateHz) / referenceRate;
}

void DualPhasor::render (float* first, float* second, int numSamples) noexcept
{
    const auto step = increment;
    auto position = phase;

    for (int i = 0; i < numSamples; ++i)
    {
        position = wrap (position + step);
        const auto partner = wrap (position + 0.5f);
        first[i] = ascending ? position : 1.0f - position;
        second[i] = ascending ? partner : 1.0f - partner;
    }

    phase = position;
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
    setSampleRateOf (referenceRate, mix, rateLeft, rateRight);
}

void PitchShifterEngine::growBuffers (int numSamples)
{
    for (auto* buffer : { &tapPhases, &tapGains, &wetSum })
        buffer->grow (numSamples);
}

void PitchShifterEngine::setShift (float x) noexcept
{
    shiftAmount = juce::jlimit (0.001f, 1.0f, expCurve (x));
    update();
}

void PitchShifterEngine::setOffset (float x) noexcept
{
    offsetFactor = 1.0f + (1.3f - 1.0f) * x;
    update();
}

void PitchShifterEngine::setDetuneMode (bool shouldDetune) noexcept
{
    detuneMode = shouldDetune;
    update();
}

void PitchShifterEngine::setShiftUp (bool shouldShiftUp) noexcept
{
    shiftUp = shouldShiftUp;
    update();
}

void PitchShifterEngine::update() noexcept
{
    const auto reach = reachOf (shiftUp, detuneMode);
    rateLeft.setTargetValue (sweepRateHz (1.0f + reach.left * shiftAmount));
    rateRight.setTargetValue (sweepRateHz (1.0f + reach.right * offsetFactor * shiftAmount));
}

void PitchShifterEngine::process (float* left, float* right, int numSamples) noexcept
{
    const auto rightOffset = offsetFactor != 1.0f;
    const auto leftHz = rateLeft.getNextValue();
    const auto rightHz = rateRight.getNextValue();

    sweepTaps (phasorLeft, leftHz, numSamples);
    readTaps (ringLeft, left, wetSum[0], numSamples);

    // Without an offset, the right channel's taps stand where the left's do.
    if (rightOffset)
        sweepTaps (phasorRight, rightHz, numSamples);

    readTaps (ringRight, right, wetSum[1], numSamples);
    mix.apply (left, right, wetSum[0], wetSum[1], numSamples);
}

void PitchShifterEngine::sweepTaps (DualPhasor& phasor, float rateHz, int numSamples) noexcept
{
    phasor.setRate (rateHz);
    phasor.render (tapPhases[0], tapPhases[1], numSamples);

    for (const auto tap : { 0, 1 })
        std::transform (tapPhases[tap], tapPhases[tap] + numSamples, tapGains[tap], crossfadeAt);
}

void PitchShifterEngine::readTaps (DelayLine& ring, const float* input, float* wet, int numSamples) noexcept
{
    DelayLine::Head line { ring };

    for (int i = 0; i < numSamples; ++i)
    {
        // An all-pass read would resonate under taps that move this fast.
        const auto read = [&] (int tap)
        { return line.readLinear (tapPhases[tap][i] * ringSamples) * tapGains[tap][i]; };

        wet[i] = read (0) + read (1);
        line.write (input[i]);
    }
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

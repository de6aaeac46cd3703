/*
 * Trims both ends of the spectrum of a stereo signal, then scales it by two gains. Each channel
 * has its own high-pass and low-pass, but both channels share the cutoff ramps and so stay
 * matched. Ramps take one step per block, and the filters are retuned only while a cutoff is
 * moving.
 */
#include "effects/spectral/OnePoleFilterProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float openHighPassHz = 20.0f;
constexpr float openLowPassHz = 18000.0f;
} // namespace

OnePoleFilterEngine::OnePoleFilterEngine (float sampleRate) noexcept
    : highPassRamp (sampleRate, openHighPassHz),
      lowPassRamp (sampleRate, openLowPassHz),
      highPassLeft (sampleRate, openHighPassHz),
      highPassRight (sampleRate, openHighPassHz),
      lowPassLeft (sampleRate, openLowPassHz),
      lowPassRight (sampleRate, openLowPassHz)
{
    // The filters are built at these same cutoffs, so the ramps must start out settled there.
    highPassRamp.jumpToTarget();
    lowPassRamp.jumpToTarget();
}

void OnePoleFilterEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, highPassRamp, lowPassRamp, highPassLeft, highPassRight, lowPassLeft, lowPassRight);
    // Coefficients depend on the sample rate, and process() leaves the filters alone once the
    // ramps have settled.
    tuneHighPass (highPassRamp.getTargetValue());
    tuneLowPass (lowPassRamp.getTargetValue());
}

void OnePoleFilterEngine::setLoDamp (float x) noexcept
{
    highPassRamp.setTargetValue (mapToLogRange (x, openHighPassHz, 5000.0f));
}

void OnePoleFilterEngine::setHiDamp (float x) noexcept
{
    // The control is turned round: 0 leaves the low-pass open at 18 kHz, and 1 closes it to 100
    // Hz.
    lowPassRamp.setTargetValue (mapToLogRange (1.0f - x, 100.0f, openLowPassHz));
}

void OnePoleFilterEngine::tuneHighPass (float cutoffHz) noexcept
{
    highPassLeft.setCutoff (cutoffHz);
    highPassRight.setCutoff (cutoffHz);
}

void OnePoleFilterEngine::tuneLowPass (float cutoffHz) noexcept
{
    lowPassLeft.setCutoff (cutoffHz);
    lowPassRight.setCutoff (cutoffHz);
}

void OnePoleFilterEngine::process (float* left, float* right, int numSamples) noexcept
{
    if (highPassRamp.isSmoothing())
        tuneHighPass (highPassRamp.getNextValue());

    if (lowPassRamp.isSmoothing())
        tuneLowPass (lowPassRamp.getNextValue());

    // The copies must follow the tuning, or this block would run on the previous cutoffs.
    LocalCopy lowCutLeft { highPassLeft }, lowCutRight { highPassRight };
    LocalCopy highCutLeft { lowPassLeft }, highCutRight { lowPassRight };

    for (int i = 0; i < numSamples; ++i)
    {
        left[i] = highCutLeft.lowPass (lowCutLeft.highPass (left[i]));
        right[i] = highCutRight.lowPass (lowCutRight.highPass (right[i]));
    }
}

void OnePoleFilterProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case loDamp: engine.setLoDamp (value); break;
        case hiDamp: engine.setHiDamp (value); break;
        case gain: gainRamp.setTargetValue (mapToGain (value)); break;
        // Used as the factor itself, so 0 is silence, whereas gain goes through a mapping first.
        case volume: volumeRamp.setTargetValue (value); break;
    }
}

void OnePoleFilterProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    // The buffer needs at least two channels, as both pointers are used unconditionally.
    engine.process (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);

    // Each ramp is read once and the result serves both channels. Reading it per channel would
    // advance it twice a block and give the sides different levels while it moves.
    for (const auto factor : { gainRamp.getNextValue(), volumeRamp.getNextValue() })
    {
        buffer.applyGain (0, 0, numSamples, factor);
        buffer.applyGain (1, 0, numSamples, factor);
    }
}

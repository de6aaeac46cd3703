/*
 * Renders a carrier wave for the block, multiplies each channel by it and mixes the product with
 * the dry input. In stereo the right channel gets a second carrier half a cycle away; in mono both
 * channels use the first. The scratch buffers hold the carriers between render and the engines, so
 * growBuffers must have made room for the block before process runs.
 */
#include "effects/modulation/VnRingModProcessor.h"

#include "effects/modulation/Sine.h"

namespace
{
constexpr float firstFrequencyHz = 50.0f;
constexpr float makeUpGain = 1.4f;

float wrapped (float phase) noexcept
{
    // Expects a phase of 0 or more: 1.3 becomes 0.3, and 1 becomes 0.
    return phase < 1.0f ? phase : phase - std::trunc (phase);
}

/** Turns phases into the carrier's wave, in place. */
void shapeCarrier (float* values, int numSamples, float drive) noexcept
{
    renderSine (values, values, numSamples);

    if (drive <= 1.0f)
        return;

    // With a drive of 2, a sine of 0.25 becomes 0.5 here and (3 - 0.25) * 0.25 = 0.6875 after the
    // cubic.
    juce::FloatVectorOperations::multiply (values, drive, numSamples);
    juce::FloatVectorOperations::clip (values, values, -1.0f, 1.0f, numSamples);

    // This cubic levels out just where it meets the limits.
    for (int i = 0; i < numSamples; ++i)
        values[i] = (3.0f - values[i] * values[i]) * (values[i] * 0.5f);
}
} // namespace

RingModCarrier::RingModCarrier (float rate) noexcept
    : sampleRate (rate), frequencyRamp (rate, firstFrequencyHz), driveRamp (rate, 1.0f)
{
    driveRamp.jumpToTarget();
}

void RingModCarrier::setSampleRate (float newSampleRate) noexcept
{
    // The phase counts cycles, not samples, so it carries on unchanged at a new rate.
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, frequencyRamp, driveRamp);
}

void RingModCarrier::render (float* carrier, float* opposite, int numSamples) noexcept
{
    const auto increment = frequencyRamp.getNextValue() / sampleRate;
    const auto drive = driveRamp.getNextValue();
    auto current = phase;

    for (int i = 0; i < numSamples; ++i)
        carrier[i] = current = wrapped (current + increment);

    phase = current;

    // This has to come while the carrier still holds phases, since shapeCarrier overwrites them
    // with the wave.
    if (opposite != nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
            opposite[i] = wrapped (carrier[i] + 0.5f);

        shapeCarrier (opposite, numSamples, drive);
    }

    shapeCarrier (carrier, numSamples, drive);
}

void RingModEngine::process (float* samples, const float* carrier, int numSamples) noexcept
{
    juce::FloatVectorOperations::multiply (wetBuffer[0], samples, carrier, numSamples);
    mix.apply (samples, wetBuffer[0], numSamples, makeUpGain);
}

void VnRingModProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: carrier.setFrequency (value); break;
        case shape: carrier.setDrive (value); break;
        case gain: forEachEngine ([=] (auto& engine) { engine.setGain (value); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

void VnRingModProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    // Read once, so that the carriers rendered and the one given to the right engine agree even if
    // the switch moves during the block.
    const bool inStereo = stereo;

    carrier.render (scratch[0], inStereo ? scratch[1] : nullptr, numSamples);
    engineLeft->process (buffer.getWritePointer (0), scratch[0], numSamples);
    engineRight->process (buffer.getWritePointer (1), scratch[inStereo ? 1 : 0], numSamples);
}

void VnRingModProcessor::reset()
{
    EnginePairProcessor::reset();
    stereo = false;
}

void VnRingModProcessor::sampleRateChanged()
{
    EnginePairProcessor::sampleRateChanged();
    carrier.setSampleRate (sampleRate);
}

void VnRingModProcessor::growBuffers (int numSamples)
{
    EnginePairProcessor::growBuffers (numSamples);
    scratch.grow (numSamples);
}

/*
 * Runs the strip of one band in place on a stereo buffer. Parameter changes set the targets of
 * ramps, and process() takes one step of the gain and pan ramps per block, then spreads the gains
 * over the samples. The audio goes through the input gain, the slots in their current order, the
 * width, the combined output and pan gain, and last the limiter. The slots are made in init(), so
 * that has to run before anything else touches them.
 */
#include "core/engine/Kestrune_BandSignalProcessor.h"

#include "core/parameters/ParameterIndex.h"
#include "core/parameters/ParameterLaws.h"

namespace
{
/** With its switch off the limiter still catches what goes beyond this. */
constexpr float safetyThresholdDb = 12.0f;
} // namespace

void Kestrune_BandSignalProcessor::init()
{
    for (int slot = 0; slot < slotsPerBand; ++slot)
        slots[(size_t) slot] = std::make_unique<Kestrune_FxSlotProcessor> (SlotAddress { bandIndex, slot });
}

void Kestrune_BandSignalProcessor::prepare (const Preparation& preparation)
{
    VnFxProcessorBase::prepare (preparation);

    for (auto& slot : slots)
        slot->prepare (preparation);
}

void Kestrune_BandSignalProcessor::sampleRateChanged()
{
    // These ramps are shorter until the rate first changes; the threshold's keeps its length for good.
    for (auto* ramp : { &inputGain, &outputGain, &panLeft, &panRight })
        ramp->reset (sampleRate, Ramp::usualSeconds);

    width.jumpToTarget();
    limiter.setSampleRate (sampleRate);
}

void Kestrune_BandSignalProcessor::parameterChanged (int parameterIndex, float value)
{
    const auto is = [&] (BandControl control) { return parameterIndex == ParameterIndex::ofBand (bandIndex, control); };

    if (is (BandControl::input))
        inputGain.setTargetValue (decibelsToGain (ParameterLaws::bandGainDb (value)));
    else if (is (BandControl::width))
        width.setWidth (value);
    else if (is (BandControl::pan))
        setPan (value);
    else if (is (BandControl::output))
        outputGain.setTargetValue (decibelsToGain (ParameterLaws::bandGainDb (value)));
    else if (is (BandControl::limit))
        limitThreshold.setTargetValue (isOn (value) ? LookaheadLimiter::ceilingDb : safetyThresholdDb);

    // The slots get the change whichever branch above took it, as the strip does not know which
    // indices concern them.
    for (auto& slot : slots)
        slot->parameterChanged (parameterIndex, value);
}

void Kestrune_BandSignalProcessor::setPan (float x) noexcept
{
    // Only the exact centre is raised back to about unity. Saved projects depend on this step of 3 dB.
    const auto factor = x == 0.5f ? 1.4f : 1.0f;
    const auto cosineOfTurns = [] (float turns)
    { return (float) std::cos ((double) (juce::MathConstants<float>::twoPi * turns)); };

    // A quarter turn covers the whole range. At x = 0 the gains are 1 and 0, at x = 1 they are 0
    // and 1, and at x = 0.5 both are 0.707 * 1.4, about 0.99.
    panLeft.setTargetValue (cosineOfTurns (x / 4.0f) * factor);
    panRight.setTargetValue (cosineOfTurns (x / 4.0f + 0.75f) * factor);
}

void Kestrune_BandSignalProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    // The slots have to hold the play head before they process their first block.
    if (isFirstBlock())
        for (auto& slot : slots)
            slot->setPlayHead (getPlayHead());

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    lastInputGain.rampTo (inputGain.getNextValue(), numSamples,
                          [=] (int i, float gain)
                          {
                              left[i] *= gain;
                              right[i] *= gain;
                          });

    // The order is decoded once per block, so a code stored while the slots run waits for the next
    // block. Each slot works on what the one before it left in the buffer.
    for (const auto slot : SlotOrder::decode (slotOrder))
        if (juce::isPositiveAndBelow (slot, slotsPerBand))
            slots[(size_t) slot]->process (buffer, midi, numSamples);

    width.process (left, right, numSamples);

    // Read once for both sides, since a second call would move the ramp on by another step.
    const auto output = outputGain.getNextValue();
    lastLeftGain.applyTo (left, numSamples, output * panLeft.getNextValue());
    lastRightGain.applyTo (right, numSamples, output * panRight.getNextValue());

    // The limiter keeps its last threshold while the ramp rests, so it is told of one only during
    // a move.
    if (limitThreshold.isSmoothing())
        limiter.setThreshold (limitThreshold.getNextValue());

    limiter.process (left, right, numSamples);
}

void Kestrune_BandSignalProcessor::processBypassed (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    // The gain ramps take no step here and the slots do not run, so on leaving bypass the strip
    // resumes from where process() last left them.
    limiter.processBypassed (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
}

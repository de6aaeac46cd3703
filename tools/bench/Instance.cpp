/*
 * Sets up and times the processor that the benchmarks share. The noise is made once per process
 * and play copies it afresh each time, because processBlock overwrites its input; the copy and the
 * gain stay outside the measured time.
 */
#include "tools/bench/Instance.h"

const juce::AudioBuffer<float>& Instance::noise()
{
    static const auto buffer = []
    {
        juce::AudioBuffer<float> samples (2, stretchLength);
        juce::Random random (1);

        for (const auto channel : { 0, 1 })
            std::generate_n (samples.getWritePointer (channel), stretchLength,
                             [&] { return 0.5f * random.nextFloat() - 0.25f; });

        return samples;
    }();

    return buffer;
}

void Instance::choose (SlotAddress slot, int type)
{
    processor.setEffectType (slot, type);

    for (int knob = 0; knob < EffectControls::numKnobs; ++knob)
        processor.setParameterValue (slot.controlIndex (knob), 0.5f);

    processor.resendSlotValues (slot);
}

double Instance::play (bool withSignal, int numSamples)
{
    stretch.makeCopyOf (noise(), true);
    stretch.applyGain (withSignal ? 1.0f : 0.0f);

    return secondsTakenBy (
        [&]
        {
            // Each block is a full blockSize, so numSamples rounded up to whole blocks must fit in
            // stretchLength.
            for (int start = 0; start < numSamples; start += blockSize)
            {
                juce::AudioBuffer<float> block (stretch.getArrayOfWritePointers(), 2, start, blockSize);
                processor.processBlock (block, midi);
            }
        });
}

void Instance::warmUp (double seconds)
{
    // Rounds up to whole stretches: 8 s are 384000 samples, which take 47 of 8192.
    for (int played = 0; played < seconds * 48000.0; played += stretchLength)
        play();
}

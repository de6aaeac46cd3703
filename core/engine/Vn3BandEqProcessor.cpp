/*
 * Runs each stereo sample through the low, mid and high bell in turn. parameterChanged() turns
 * knob values into decibels and hertz for the bell concerned, and process() advances each bell
 * once per block before its loop.
 */
#include "core/engine/Vn3BandEqProcessor.h"

#include "core/parameters/ParameterIndex.h"
#include "core/parameters/ParameterLaws.h"
#include "effects/dsp/LocalCopy.h"

void Vn3BandEqProcessor::init()
{
    // These frequencies hold until the first frequency parameter arrives.
    lowBell.setFrequency (100.0f);
    midBell.setFrequency (1000.0f);
    highBell.setFrequency (10000.0f);
}

void Vn3BandEqProcessor::parameterChanged (int parameterIndex, float value)
{
    // Called for all three bells on each change. An index that belongs to none of them, such as
    // another section's parameter, changes nothing.
    const auto update = [&] (BellEqFilter& bell, int gainIndex, int frequencyIndex, FrequencyRange range)
    {
        if (parameterIndex == gainIndex)
            bell.setGain (ParameterLaws::masterGainDb (value));
        else if (parameterIndex == frequencyIndex)
            bell.setFrequency (range.hzAt (value));
    };

    using namespace ParameterIndex;
    update (lowBell, eqLowGain, eqLowFreq, ParameterLaws::eqLowRange);
    update (midBell, eqMidGain, eqMidFreq, ParameterLaws::eqMidRange);
    update (highBell, eqHighGain, eqHighFreq, ParameterLaws::eqHighRange);
}

void Vn3BandEqProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    LocalCopy low { lowBell.advance() };
    LocalCopy mid { midBell.advance() };
    LocalCopy high { highBell.advance() };

    for (int i = 0; i < numSamples; ++i)
    {
        // The innermost call comes first, so low feeds mid and mid feeds high. The first argument
        // tells the channel, 0 for left and 1 for right.
        left[i] = high.process (0, mid.process (0, low.process (0, left[i])));
        right[i] = high.process (1, mid.process (1, low.process (1, right[i])));
    }
}

#pragma once

#include "core/engine/BellEqFilter.h"
#include "effects/VnFxProcessorBase.h"

/** The master EQ: three bells in series, each of +/-12 dB and with a fixed Q. */
class Vn3BandEqProcessor final : public VnFxProcessorBase
{
public:
    Vn3BandEqProcessor() { init(); }

    void init() override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void parameterChanged (int parameterIndex, float value) override;

private:
    void sampleRateChanged() override { setSampleRateOf (sampleRate, lowBell, midBell, highBell); }

    BellEqFilter lowBell { sampleRate, 0.75f }, midBell { sampleRate, 1.7f }, highBell { sampleRate, 0.75f };
};

#pragma once

#include "effects/VnFxProcessorBase.h"
#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/dsp/Ramp.h"

/** The filters of HPLP: a one-pole high-pass into a one-pole low-pass on each channel. */
class OnePoleFilterEngine
{
public:
    explicit OnePoleFilterEngine (float sampleRate) noexcept;

    void setSampleRate (float sampleRate) noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    void setLoDamp (float x) noexcept;
    void setHiDamp (float x) noexcept;

private:
    void tuneHighPass (float cutoffHz) noexcept;
    void tuneLowPass (float cutoffHz) noexcept;

    Ramp highPassRamp, lowPassRamp;
    OnePoleTptFilter2 highPassLeft, highPassRight;
    OnePoleTptFilter lowPassLeft, lowPassRight;
};

/** HPLP: narrows the band from both ends, then boosts or lowers it. It keeps its state when its slot leaves it. */
class OnePoleFilterProcessor final : public VnFxProcessorBase
{
public:
    enum Control
    {
        loDamp,
        hiDamp,
        gain,
        volume
    };

    void init() override {}
    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;

private:
    void sampleRateChanged() override { setSampleRateOf (sampleRate, engine, gainRamp, volumeRamp); }

    OnePoleFilterEngine engine { sampleRate };
    Ramp gainRamp { sampleRate, 1.0f };
    Ramp volumeRamp { sampleRate, 1.0f };
};

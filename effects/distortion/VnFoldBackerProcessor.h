#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/dsp/ControlValue.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/ToneFilter.h"
#include "effects/dsp/WorkBuffer.h"

/** One channel of Clipper: a bias, a hard clip or a fold at the threshold, and a tone filter. */
class FoldBackerEngine
{
public:
    explicit FoldBackerEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void growBuffers (int numSamples) { work.grow (numSamples); }
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    void setThreshold (float x) noexcept { threshold.setTargetValue (0.1f + 0.9f * x); }
    void setBias (float x) noexcept;
    void setTone (float x) noexcept;
    void setFoldBack (bool shouldFold) noexcept { foldBack = shouldFold; }
    void setBiasSign (bool isNegative) noexcept { biasSign = isNegative ? -1.0f : 1.0f; }

    DryWetMix mix;

private:
    std::atomic<bool> foldBack { false };
    ControlValue<float> biasSign { 1.0f };
    Ramp threshold, bias;
    ToneFilter toneFilter;
    WorkBuffer<1> work;
};

/** Clipper: cuts off or folds back whatever passes a threshold. */
class VnFoldBackerProcessor final : public EnginePairProcessor<FoldBackerEngine>
{
public:
    enum Control
    {
        threshold,
        bias,
        hiDamp,
        gain,
        mix,
        fold,
        negativeBias
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
};

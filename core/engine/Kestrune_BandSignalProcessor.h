#pragma once

#include "core/engine/Kestrune_FxSlotProcessor.h"
#include "core/engine/LookaheadLimiter.h"
#include "core/engine/StereoWidthControl.h"
#include "core/parameters/SlotOrder.h"
#include "effects/dsp/BlockGainRamp.h"

/** The strip of one band: input gain, five slots in the user's order, width, pan and output gain, and a limiter. */
class Kestrune_BandSignalProcessor final : public VnFxProcessorBase
{
public:
    explicit Kestrune_BandSignalProcessor (int band) : bandIndex (band) { init(); }

    void init() override;
    void prepare (const Preparation&) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void parameterChanged (int parameterIndex, float value) override;

    /** Only delays the band as the limiter would, so that it stays in time with the other two. */
    void processBypassed (juce::AudioBuffer<float>&, int numSamples) noexcept;

    /** From any thread; the next block runs the new order. A digit that names no slot runs nothing. */
    void setSlotOrder (int code) noexcept { slotOrder = code; }

private:
    void sampleRateChanged() override;
    void setPan (float x) noexcept;

    const int bandIndex;
    std::array<std::unique_ptr<Kestrune_FxSlotProcessor>, slotsPerBand> slots;
    std::atomic<int> slotOrder { SlotOrder::natural };

    Ramp inputGain { sampleRate, 1.0f, 0.0003 }, outputGain { sampleRate, 1.0f, 0.0003 };
    Ramp panLeft { sampleRate, 0.5f, 0.00025 }, panRight { sampleRate, 0.5f, 0.00025 };
    Ramp limitThreshold { sampleRate, 0.0f };
    BlockGainRamp lastInputGain { 1.0f }, lastLeftGain { 0.707f }, lastRightGain { 0.707f };

    StereoWidthControl width;
    LookaheadLimiter limiter { sampleRate };
};

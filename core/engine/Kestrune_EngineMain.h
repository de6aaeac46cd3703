#pragma once

#include "core/engine/Kestrune_BandSignalProcessor.h"
#include "core/engine/MeterTaps.h"
#include "core/engine/ThreeBandSplitProcessor.h"
#include "core/engine/Vn3BandEqProcessor.h"
#include "effects/dsp/WorkBuffer.h"

/** The whole signal chain of an instance: input gain, crossover, three band strips, and the master section.

    process() runs on the audio thread; setParameter(), setSlotOrder() and getMeterLevels() take no lock and may be
    called while it does. Until a preparation has found all the memory that it needs, the chain passes its input
    through as master bypass does.
*/
class Kestrune_EngineMain final : public VnFxProcessorBase
{
public:
    Kestrune_EngineMain() { init(); }

    const juce::String getName() const override { return "My Audio Processor"; }

    void init() override;

    /** Throws nothing. If the memory runs out, the chain passes its input through until a later call succeeds. */
    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;
    void prepare (const Preparation&) override;

    /** Passes the input through until the next preparation. */
    void stopPlaying() noexcept { isPrepared = false; }

    /** A block longer than the last preparation announced first prepares every stage for it. If that finds no
        memory, the block and the ones after it pass through until the next preparation.
    */
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;

    /** Takes every parameter change, with the value in the parameter's own range, and passes it to every stage. */
    void parameterChanged (int parameterIndex, float value) override;

    void setSlotOrder (int band, int code) noexcept { bands[(size_t) band]->strip.setSlotOrder (code); }
    MeterLevels getMeterLevels() noexcept { return meters.read(); }

private:
    struct Band
    {
        explicit Band (int index) : strip (index) {}

        Kestrune_BandSignalProcessor strip;
        WorkBuffer<2> samples;
        Ramp muteGain { defaultSampleRate, 0.0f };
        std::atomic<bool> bandBypassed { false };
    };

    void sampleRateChanged() override;
    void growBuffers (int numSamples) override;
    bool makeRoomFor (int numSamples) noexcept;

    template <typename Function>
    void forEachStage (Function&&);

    void setMasterParameter (int parameterIndex, float value);
    void splitInput (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples);
    void processBand (int index, juce::MidiBuffer&, int numSamples, bool isMetered);
    void sumBands (juce::AudioBuffer<float>&, int numSamples) noexcept;
    void processMasterSection (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples);

    std::array<ThreeBandSplitProcessor, 2> splitters;
    std::array<std::unique_ptr<Band>, numBands> bands;
    Kestrune_FxSlotProcessor masterSlot { SlotAddress::master() };
    Vn3BandEqProcessor eq;
    LookaheadLimiter limiter { sampleRate };
    MeterTaps meters;

    Ramp inputGain { sampleRate, 0.0f, 0.00045 }, outputGain { sampleRate, 0.0f, 0.00045 };
    Ramp panLeft { sampleRate, 0.95445f, 0.0005 }, panRight { sampleRate, 0.95445f, 0.0005 };
    std::atomic<bool> eqOn { false }, limitOn { false }, masterBypass { false };
    std::atomic<bool> isPrepared { false };
};

#pragma once

#include "core/engine/Kestrune_EngineMain.h"
#include "core/engine/Replaceable.h"
#include "core/parameters/VnParamBase.h"
#include "core/state/PluginSettingState.h"

/** The one object per instance that the host talks to. It joins the parameters, the settings and the engine.

    processBlock() runs on the audio thread, parameterChanged() on whichever thread changed the parameter, and the
    state may be saved and loaded on any thread.
*/
class KestruneAudioProcessor final : public juce::AudioProcessor,
                                     public VnParamBase,
                                     public Kestrune_AudioProcessorStates
{
public:
    KestruneAudioProcessor();
    ~KestruneAudioProcessor() override;

    const juce::String getName() const override { return "Kestrune"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    /** Defined in plugin/, so that the core knows nothing of the editor. */
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override { restoreState (data, sizeInBytes); }

    /** Returns false where the bytes hold no state element of ours; then no parameter has changed. */
    bool restoreState (const void* data, int sizeInBytes);

    /** The whole state, as the host's projects and the preset files hold it. */
    std::unique_ptr<juce::XmlElement> createStateXml();

    /** Has taken effect when it returns. An element with another tag, or none, changes nothing, and so does a load
        that throws.
    */
    void applyStateXml (const juce::XmlElement*);

    /** Where a renewal of the engine (after a call that failed) may be held, for the tests to make changes there. */
    enum class RenewalPoint
    {
        start,
        replayed, // the new engine has heard the settings
        replaced  // it plays
    };

    std::function<void (RenewalPoint)> whileRenewing;

    MeterLevels getMeterLevels() noexcept
    {
        return engine.use ([] (Kestrune_EngineMain& current) { return current.getMeterLevels(); });
    }

private:
    void parameterChanged (const juce::String& parameterID, float value) override;
    void applySlotOrder (int band) override;

    /** Returns false for a block without audio, which a host may send just to deliver parameter changes. */
    bool makeInputStereo (juce::AudioBuffer<float>&) const;

    /** Returns false where there was no memory for it; the old engine then passes its input through. */
    bool renewEngine();

    void loadStateXml (const juce::XmlElement*);
    void writeStateToXml (juce::XmlElement&);
    void loadParameters (const juce::XmlElement&);

    Replaceable<Kestrune_EngineMain> engine;
    unsigned failedCallsSeen;
    bool firstBlockDone = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestruneAudioProcessor)
};

#pragma once

#include "effects/dsp/DelayMemory.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The base of every effect and of every stage of the signal chain.

    No host ever sees these processors: their owner calls them directly. process() and reset() run on the audio
    thread and prepareToPlay() between blocks, while setParameter() and parameterChanged() run on whichever thread
    changed the parameter. Those two take no lock, so they only store control values, ramp targets and atomic flags.
*/
class VnFxProcessorBase : public juce::AudioProcessor
{
public:
    static constexpr float defaultSampleRate = 44100.0f;

    /** Builds the DSP objects and gives every control its first value. Called once, by the constructor. */
    virtual void init() = 0;

    /** Processes the first numSamples samples (at least one) of the buffer in place. */
    virtual void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) = 0;

    /** A stage hears of every parameter change, by the parameter's index, and keeps those that it owns. */
    virtual void parameterChanged (int /*parameterIndex*/, float /*value*/) {}

    /** An effect's control input: indices 0 to 4 are its knobs and 5 to 8 its buttons, each from 0 to 1. */
    void setParameter (int /*index*/, float /*value*/) override {}

    /** Lays out the delay memory on the first call and at each new rate, then prepares the DSP objects. A delay
        memory of the effect's own may throw std::bad_alloc; then the next call prepares everything again.
    */
    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;

    /** The samples that the effect's delay lines and buffers take at a rate. */
    int getDelayMemorySize (float rate) const noexcept { return delayMemory.sizeAt (rate); }

    /** Lets the effect keep its delay lines in a store that its slot shares among its effects. The store must hold
        getDelayMemorySize() samples by the time prepareToPlay() is called.
    */
    void shareDelayStore (const ZeroPages& store) noexcept { delayMemory.shareStore (store); }

    const juce::String getName() const override { return "Kestrune"; }
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) final {}
    using juce::AudioProcessor::processBlock;
    void releaseResources() final {}
    double getTailLengthSeconds() const final { return 0.0; }
    bool acceptsMidi() const final { return false; }
    bool producesMidi() const final { return false; }
    bool hasEditor() const final { return false; }
    juce::AudioProcessorEditor* createEditor() final { return nullptr; }
    int getNumPrograms() final { return 1; }
    int getCurrentProgram() final { return 0; }
    void setCurrentProgram (int) final {}
    const juce::String getProgramName (int) final { return {}; }
    void changeProgramName (int, const juce::String&) final {}
    void getStateInformation (juce::MemoryBlock&) final {}
    void setStateInformation (const void*, int) final {}

protected:
    /** Called by prepareToPlay() when sampleRate has taken a new value. */
    virtual void sampleRateChanged() {}

    /** Makes the work buffers hold a newly announced block size, or a block that exceeds it. */
    virtual void growBuffers (int /*numSamples*/) {}

    /** Hosts may send a longer block than they announced, so process() begins with this. */
    void makeRoomFor (int numSamples)
    {
        if (numSamples > largestBlock)
        {
            growBuffers (numSamples);
            largestBlock = numSamples;
        }
    }

    /** True on the first call only, which is when a stage hands the host's play head on. */
    bool isFirstBlock() noexcept { return ! std::exchange (firstBlockDone, true); }

    /** Builds an Engine from the sample rate, and from the effect's delay memory where it takes one. */
    template <typename Engine>
    std::unique_ptr<Engine> makeEngine()
    {
        if constexpr (std::is_constructible_v<Engine, float, DelayMemory&>)
            return std::make_unique<Engine> (sampleRate, delayMemory);
        else
            return std::make_unique<Engine> (sampleRate);
    }

    float sampleRate = defaultSampleRate;

private:
    DelayMemory delayMemory;
    bool isDelayMemoryLaidOut = false;
    int largestBlock = 0;
    bool firstBlockDone = false;
};

/** Hands a new sample rate to each of the DSP objects named. */
template <typename... Objects>
void setSampleRateOf (float sampleRate, Objects&... objects)
{
    (objects.setSampleRate (sampleRate), ...);
}

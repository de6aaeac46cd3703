#pragma once

#include "effects/dsp/DelayMemory.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** What a stage hands down to the stages and effects below it. The host's rate is turned into a float once, by the
    stage that the host prepares, so that every stage below judges a change of rate alike.
*/
struct Preparation
{
    float sampleRate;
    int blockSize;

    /** The slot has made its effects' shared store anew, so whatever lies in it is gone. */
    bool isDelayStoreRenewed = false;
};

/** The base of every effect and of every stage of the signal chain.

    No host ever sees these processors: their owner calls them directly. process() and reset() run on the audio
    thread and prepare() between blocks, while setParameter() and parameterChanged() run on whichever thread
    changed the parameter. Those two take no lock, so they only store control values and ramp targets, as atomics; what
    several values give together is derived by process() or prepare() (see ControlSet).

    process() is called only once a preparation has succeeded, and for no more samples than the last one announced:
    the engine prepares every stage again before a longer block.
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

    /** Prepares this stage and everything below it. A rate of 0, which some hosts send while they have no audio
        device, keeps the current rate.
    */
    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;

    /** Lays out the delay memory on the first call, at each new rate and in a renewed store, then hands a new rate to
        the DSP objects and grows the work buffers. Memory of the stage's own may throw std::bad_alloc: then whatever
        did not succeed is recorded as not done, and the next call does it again.
    */
    virtual void prepare (const Preparation&);

    /** The samples that the effect's delay lines and buffers take at a rate. */
    int getDelayMemorySize (float rate) const noexcept { return delayMemory.sizeAt (rate); }

    /** Lets the effect keep its delay lines in a store that its slot shares among its effects. The store must hold
        getDelayMemorySize() samples by the time prepare() is called.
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
    /** Called by prepare() when sampleRate has taken a new value, and again after it has once thrown. */
    virtual void sampleRateChanged() {}

    /** Makes the work buffers hold a newly announced block size. */
    virtual void growBuffers (int /*numSamples*/) {}

    /** The block size of the last preparation: process() takes no more samples. */
    int getLargestBlock() const noexcept { return largestBlock; }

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
    float laidOutRate = 0.0f;    // 0 while the delay memory is not laid out
    bool isRateHandedOut = true; // false while a DSP object may still hold another rate than sampleRate
    int largestBlock = 0;
    bool firstBlockDone = false;
};

/** Hands a new sample rate to each of the DSP objects named. */
template <typename... Objects>
void setSampleRateOf (float sampleRate, Objects&... objects)
{
    (objects.setSampleRate (sampleRate), ...);
}

#pragma once

#include "core/KestruneAudioProcessor.h"

#include <chrono>

/** How long a function takes, in seconds. */
template <typename Function>
double secondsTakenBy (Function&& function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** A prepared processor with a stretch of input to play. */
class Instance
{
public:
    static constexpr int stretchLength = 8192;

    explicit Instance (int samplesPerBlock = 512, double sampleRate = 48000.0) : blockSize (samplesPerBlock)
    {
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** Noise of +/-0.25, the same for every caller. */
    static const juce::AudioBuffer<float>& noise();

    /** Chooses an effect with its knobs at 0.5. */
    void choose (SlotAddress, int type);

    /** Plays a stretch of noise, or of silence, and returns the time that the processor took. */
    double play (bool withSignal = true, int numSamples = stretchLength);

    /** Plays noise for a number of seconds at 48 kHz. */
    void warmUp (double seconds);

    KestruneAudioProcessor processor;

private:
    const int blockSize;
    juce::AudioBuffer<float> stretch { 2, stretchLength };
    juce::MidiBuffer midi;
};

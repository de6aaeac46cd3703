#pragma once

#include "core/parameters/ParameterIndex.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** Left and right of the low, mid and high band and of the output: each a block's peak, from 0 to 2. */
using MeterLevels = std::array<float, 2 * (numBands + 1)>;

/** Carries the peaks of every eighth block from the audio thread to the editor. */
class MeterTaps
{
public:
    /** The tap that follows the bands' taps 0 to 2. */
    static constexpr int output = numBands;

    /** Counts a block and says whether to measure it. A block that meets a read is not counted. */
    bool countBlock() noexcept;

    void measure (int tap, const juce::AudioBuffer<float>&, int numSamples) noexcept;
    void silenceBands() noexcept;

    /** For the message thread. */
    MeterLevels read() noexcept;

private:
    std::array<std::atomic<float>, std::tuple_size_v<MeterLevels>> meterLevels {};
    std::atomic<bool> meterReading { false };
    int meterCountdown = 0;
};

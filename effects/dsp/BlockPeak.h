#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The largest magnitude in a block. */
inline float blockPeak (const float* samples, int numSamples) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples, numSamples);
    return std::max (std::abs (range.getStart()), std::abs (range.getEnd()));
}

/** The largest magnitude in either channel of a stereo block. */
inline float blockPeak (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    return std::max (blockPeak (buffer.getReadPointer (0), numSamples),
                     blockPeak (buffer.getReadPointer (1), numSamples));
}

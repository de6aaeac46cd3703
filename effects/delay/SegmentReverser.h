#pragma once

#include "effects/dsp/ZeroPages.h"

#include <array>
#include <cstdint>

/** Cuts a signal into segments and reads each backwards while it is being captured, under a window of two lobes. */
class SegmentReverser
{
public:
    static constexpr float longestSeconds = 1.5f;

    explicit SegmentReverser (float sampleRate) { setSampleRate (sampleRate); }

    /** Builds an empty capture buffer, so not for the audio thread. */
    void setSampleRate (float sampleRate);

    /** Takes the highest sample of each block before the block is processed. After more than half a second of silence
        the segment starts afresh, so that a new phrase is reversed from its beginning.
    */
    void watchForSilence (float highestSample, int numSamples) noexcept;

    /** A segment is from 1 sample to longestSeconds long. */
    float process (float x, int segmentLength) noexcept
    {
        if (capturePosition > segmentLength)
            capturePosition = 0;

        const auto position = capturePosition++;
        captureBuffer.data()[position] = x;

        return windowAt ((float) position * (1.0f / (float) segmentLength))
               * captureBuffer.data()[segmentLength - position];
    }

private:
    using WindowTable = std::array<float, 2049>;

    static float windowAt (float phase) noexcept
    {
        const auto u = phase * 2047.0f;
        const auto k = (int) u;
        const auto fraction = u - (float) k;
        return (1.0f - fraction) * windowTable[(std::size_t) k] + fraction * windowTable[(std::size_t) k + 1];
    }

    static const WindowTable windowTable;

    ZeroPages captureBuffer;
    int capturePosition = 0;
    int halfASecond = 0;
    std::int64_t silenceCount = 0; // 32 bits would overflow after a few hours
};

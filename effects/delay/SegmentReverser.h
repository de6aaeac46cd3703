#pragma once

#include "effects/dsp/TableLookup.h"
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

        const auto phase = (float) position * (1.0f / (float) segmentLength);
        return interpolate (windowTable, phase * 2047.0f) * captureBuffer.data()[segmentLength - position];
    }

private:
    using WindowTable = std::array<float, 2049>;

    static const WindowTable windowTable;

    ZeroPages captureBuffer;
    int capturePosition = 0;
    int halfASecond = 0;
    std::int64_t silenceCount = 0; // 32 bits would overflow after a few hours
};

#pragma once

#include "effects/dsp/DelayMemory.h"
#include "effects/dsp/TableLookup.h"

#include <array>
#include <cstdint>

/** Cuts a signal into segments and reads each backwards while it is being captured, under a window of two lobes. */
class SegmentReverser
{
public:
    static constexpr float longestSeconds = 1.5f;

    /** With a capture buffer of its own. */
    explicit SegmentReverser (float sampleRate) : captureBuffer (longestSeconds, true) { setSampleRate (sampleRate); }

    /** With its capture buffer in its effect's memory, which lays it out. */
    SegmentReverser (float sampleRate, DelayMemory& memory) : captureBuffer (memory, longestSeconds, true)
    {
        setSampleRate (sampleRate);
    }

    /** Starts again with an empty capture buffer. One of its own is built anew, so not for the audio thread. */
    void setSampleRate (float sampleRate);

    /** Empties what has been captured, so that none of it is played again. */
    void clear() noexcept;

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
        numCaptured = std::max (numCaptured, capturePosition);

        const auto phase = (float) position * (1.0f / (float) segmentLength);
        return interpolate (windowTable, phase * 2047.0f) * captureBuffer.data()[segmentLength - position];
    }

private:
    using WindowTable = std::array<float, 2049>;

    static const WindowTable windowTable;

    DelayMemory::Part captureBuffer;
    int capturePosition = 0;
    int numCaptured = 0; // the samples that clear() must empty
    int halfASecond = 0;
    std::int64_t silenceCount = 0; // 32 bits would overflow after a few hours
};

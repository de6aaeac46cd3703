/*
 * Fills the window table and manages the capture state that process() uses for reversing segments.
 */
#include "effects/delay/SegmentReverser.h"

#include "effects/dsp/Approximations.h"

#include <juce_core/juce_core.h>

const SegmentReverser::WindowTable SegmentReverser::windowTable = []
{
    WindowTable table {};

    // The absolute value folds one sine period into two lobes, meeting at entry 1023. The last
    // entry stays 0.
    for (std::size_t k = 0; k + 1 < table.size(); ++k)
        table[k] = (float) std::abs (std::sin ((double) ((float) k * juce::MathConstants<float>::pi / 1023.0f)));

    return table;
}();

void SegmentReverser::setSampleRate (float sampleRate)
{
    captureBuffer.layOutAlone (sampleRate);
    capturePosition = 0;
    numCaptured = 0;
    halfASecond = (int) sampleRate / 2;
}

void SegmentReverser::clear() noexcept
{
    // Clears only the part written since the last clearing.
    if (numCaptured > 0)
        std::fill_n (captureBuffer.data(), std::exchange (numCaptured, 0), 0.0f);
}

void SegmentReverser::watchForSilence (float highestSample, int numSamples) noexcept
{
    // Sound after a long enough silence restarts the segment; shorter gaps just zero the count.
    if (highestSample < silenceThreshold)
        silenceCount += numSamples;
    else if (std::exchange (silenceCount, 0) > halfASecond)
        capturePosition = 0;
}

/*
 * Empties and rewinds a ring; clear() zeroes the samples before the write position, or the whole
 * ring once it has wrapped.
 */
#include "effects/dsp/DelayLine.h"

void DelayLine::setSampleRate (float sampleRate)
{
    samples.layOutAlone (sampleRate);
    writePosition = 0;
    hasWrapped = false;
}

void DelayLine::clear() noexcept
{
    if (const auto numWritten = hasWrapped ? samples.size() : writePosition; numWritten > 0)
        std::fill_n (samples.data(), numWritten, 0.0f);

    writePosition = 0;
    hasWrapped = false;
}

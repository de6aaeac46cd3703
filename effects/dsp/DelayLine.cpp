#include "effects/dsp/DelayLine.h"

void DelayLine::setSampleRate (float sampleRate)
{
    const auto newLength = std::max (1, (int) (seconds * sampleRate));
    pages = ZeroPages (newLength);
    length = newLength;
    writePosition = 0;
    hasWrapped = false;
}

void DelayLine::clear() noexcept
{
    std::fill_n (pages.data(), hasWrapped ? length : writePosition, 0.0f);
    writePosition = 0;
    hasWrapped = false;
}

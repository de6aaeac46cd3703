/*
 * Delays a block in place by a fractional number of samples. The read position is worked out at
 * most once per block, while the time ramp moves, and then holds for each sample of that block.
 */
#include "effects/reverb/SmoothedFractionalDelay.h"

#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr double timeRampSeconds = 0.0002;
constexpr double ringSeconds = 1.0;
} // namespace

SmoothedFractionalDelay::SmoothedFractionalDelay (float rate)
    : sampleRate (rate), timeRamp (rate, 0.0f, timeRampSeconds), ring (rate, ringSeconds)
{
}

void SmoothedFractionalDelay::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    timeRamp.setSampleRate (sampleRate);
    ring.setSampleRate (sampleRate);
    allpassTap.reset();
    // A settled ramp would not make process() update the position, which still counts samples at
    // the old rate.
    moveToNextTime();
}

void SmoothedFractionalDelay::process (float* samples, int numSamples) noexcept
{
    if (timeRamp.isSmoothing())
        moveToNextTime();

    DelayLine::Head line { ring };
    LocalCopy tap { allpassTap };

    for (int i = 0; i < numSamples; ++i)
        line.write (std::exchange (samples[i], tap.read (line, position)));
}

void SmoothedFractionalDelay::moveToNextTime() noexcept
{
    position = DelayLine::Head { ring }.locate (sampleRate * timeRamp.getNextValue());
}

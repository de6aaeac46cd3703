#pragma once

#include "effects/dsp/DelayLine.h"
#include "effects/dsp/Ramp.h"

/** The pre-delay: up to a second, reaching a new time in a few jumps, one per block. */
class SmoothedFractionalDelay
{
public:
    explicit SmoothedFractionalDelay (float sampleRate);

    /** Empties the ring and jumps to the target time. */
    void setSampleRate (float newSampleRate);
    void setTime (float seconds) noexcept { timeRamp.setTargetValue (seconds); }

    void process (float* samples, int numSamples) noexcept;

private:
    void moveToNextTime() noexcept;

    float sampleRate;
    Ramp timeRamp;
    DelayLine ring;
    DelayLine::Position position;
    AllpassTap allpassTap;
};

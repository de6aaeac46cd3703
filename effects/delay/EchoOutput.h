#pragma once

#include "effects/dsp/BlockGainRamp.h"
#include "effects/dsp/Ramp.h"

/** The pan and level of one channel's echoes, which are added to the untouched dry signal. */
class EchoOutput
{
public:
    explicit EchoOutput (float sampleRate) noexcept : panRamp (sampleRate, 0.707f), levelRamp (sampleRate, 0.5f) {}

    void setSampleRate (float sampleRate) noexcept;

    /** Takes a Pan knob, from left at 0 to right at 1, and the side that this channel is on. */
    void setPan (float x, bool isLeft) noexcept;
    void setLevel (float level) noexcept { levelRamp.setTargetValue (level); }

    /** Goes back to the centre and half level. */
    void reset() noexcept;

    /** samples += wet x makeUpGain x pan x level, taking one step of the ramps. */
    void addTo (float* samples, const float* wet, int numSamples, float makeUpGain) noexcept;

    /** Takes the place of addTo() in a block that has no echo to add. */
    void skipBlock() noexcept;

private:
    float getNextGain() noexcept { return panRamp.getNextValue() * levelRamp.getNextValue(); }

    Ramp panRamp, levelRamp;
    BlockGainRamp wetRamp { 0.5f };
};

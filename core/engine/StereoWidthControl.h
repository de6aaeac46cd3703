#pragma once

#include "effects/dsp/Ramp.h"

/** A band's stereo width, from mono through untouched to nearly double. Widening lowers the mid to keep the level. */
class StereoWidthControl
{
public:
    /** Takes the Width knob; 0.5 is neutral. */
    void setWidth (float x) noexcept;
    void jumpToTarget() noexcept { widthRamp.jumpToTarget(); }

    void process (float* left, float* right, int numSamples) noexcept;

private:
    static constexpr float neutral = 1.0f;

    /** 22 blocks at every sample rate. */
    Ramp widthRamp { 44100.0f, neutral, 0.0005 };
};

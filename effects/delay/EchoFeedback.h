#pragma once

#include "effects/dsp/Approximations.h"

/** The FB knob of Delay, EnvDelay and PingPong: from 0.01 to 0.98. */
inline float mapToEchoFeedback (float x) noexcept
{
    return fastSqrt (x) * 0.97f + 0.01f;
}

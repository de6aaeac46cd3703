#pragma once

#include <algorithm>

/** An all-pass read that outruns the samples adds gain, so a time that is swept to and fro at high feedback would pump
    the loop up to infinity, from which nothing recovers.

    A resting loop never meets this ceiling: a full-scale input, raised by 36 dB and fed back at 0.98, stays below it.
*/
inline float limitEchoFeedback (float x) noexcept
{
    constexpr float ceiling = 4096.0f;
    return std::min (ceiling, std::max (-ceiling, x));
}

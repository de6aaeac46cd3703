#pragma once

#include <cmath>

/** The value of std::round without the library call, which would cost more than the rest of a sample loop. */
inline float roundHalfAwayFromZero (float x) noexcept
{
    constexpr float noFractionsFrom = 8388608.0f; // 2^23
    constexpr float justUnderHalf = 0.49999997f;  // adding a full half would carry this very value up to 1

    return std::abs (x) < noFractionsFrom ? (float) (int) (x + std::copysign (justUnderHalf, x)) : x;
}

#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

/** Added to the state of a recursion so that it never decays into denormal numbers. */
constexpr float antiDenormal = 1.0e-25f;

/** A block whose peak does not exceed this counts as silent. */
constexpr float silenceThreshold = 3.0e-6f;

/** The other guard against denormal numbers: a state that has all but died away becomes 0. */
inline float snapToZero (float x) noexcept
{
    return std::abs (x) <= 1.0e-8f ? 0.0f : x;
}

/** Halves the exponent of x >= 0. Exact at 0.25 and 1, 0.75 at 0.5, and 8.1e-20 at 0: the pan and mix laws are built
    on these very values, so a true square root is no substitute.
*/
inline float fastSqrt (float x) noexcept
{
    std::int32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    bits = ((bits & 0x7fffffff) >> 1) + 0x1fc00000; // without the sign, so that -0 reads as 0
    std::memcpy (&x, &bits, sizeof (x));
    return x;
}

/** The series of tan w to the fifth power. It has no pole, so a filter tuned above Nyquist stays stable. */
inline float tanApprox (float w) noexcept
{
    const auto w2 = w * w;
    const auto w3 = w2 * w;
    return w + 0.333333f * w3 + 0.133333f * (w3 * w2);
}

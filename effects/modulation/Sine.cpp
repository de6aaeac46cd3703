#include "effects/modulation/Sine.h"

#include <juce_core/juce_core.h>

namespace
{
/** The terms of sin (x) / x = 1 - x^2 / 3! + x^4 / 5! ..., enough for full double precision up to pi / 2. */
constexpr auto series = []
{
    std::array<double, 10> terms { 1.0 };

    for (size_t n = 1; n < terms.size(); ++n)
        terms[n] = -terms[n - 1] / (double) (2 * n * (2 * n + 1));

    return terms;
}();

double sineNearZero (double x) noexcept
{
    const auto x2 = x * x;
    const auto x4 = x2 * x2;

    // Two short chains of operations overlap where one long chain would wait for itself.
    const auto even = series[0] + x4 * (series[2] + x4 * (series[4] + x4 * (series[6] + x4 * series[8])));
    const auto odd = series[1] + x4 * (series[3] + x4 * (series[5] + x4 * (series[7] + x4 * series[9])));
    return x * (even + x2 * odd);
}
} // namespace

// Free of branches, so that the compiler vectorises it.
void renderSine (const float* phases, float* sines, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * phases[i];
        const auto halfTurns = (int) (2.0f * phases[i] + 0.5f);
        const auto sign = (float) (1 - 2 * (halfTurns & 1));

        sines[i] = sign * (float) sineNearZero ((double) angle - halfTurns * juce::MathConstants<double>::pi);
    }
}

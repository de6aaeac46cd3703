/*
 * Compares the vectorised sine with std::sin at 100001 phases from 0 to 1, both ends included.
 */
#include "effects/modulation/Sine.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace
{
TEST (Sine, MatchesTheStandardLibraryToTheLastBit)
{
    constexpr int numSteps = 100000;
    Signal phases, expected;

    for (int i = 0; i <= numSteps; ++i)
    {
        phases.push_back ((float) i / numSteps);
        // The product is rounded to float before it is widened, so that rounding is part of the
        // expected value.
        expected.push_back ((float) std::sin ((double) (juce::MathConstants<float>::twoPi * phases.back())));
    }

    auto sines = silence (numSteps + 1);
    renderSine (phases.data(), sines.data(), numSteps + 1);
    EXPECT_EQ (largestDifference (sines, expected), 0.0f);
}
} // namespace

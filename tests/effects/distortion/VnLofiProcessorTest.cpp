/*
 * Checks the rounding of constant inputs to a grid set by Crush, then the movement of that grid
 * under modulation.
 */
#include "effects/distortion/VnLofiProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Lofi = VnLofiProcessor;

TEST (Lofi, RoundsToTheNearestStep)
{
    // The grid spacing is half the step. At Crush 0.5 it is about 0.0823, and 0.3 / 0.0823 = 3.65
    // rounds to 4 spacings.
    const auto middleStep = (0.0001 + 0.8999 * (std::sqrt (20.0) - 1.0) / 19.0) / 2.0;

    const struct
    {
        // At Crush 1 the spacing is 0.45, so the output changes from 0 to 0.45 at an input of
        // 0.225.
        float crush, input;
        double expected;
    } cases[] { { 0.0f, 0.3f, 0.3 },    { 0.5f, 0.3f, 4.0 * middleStep }, { 1.0f, 0.224f, 0.0 },
                { 1.0f, 0.226f, 0.45 }, { 1.0f, -0.226f, -0.45 },         { 1.0f, 0.7f, 0.9 },
                { 0.0f, 1.0e6f, 1.0e6 } };

    for (const auto& c : cases)
    {
        const auto output = makeRig<Lofi> ({ { Lofi::crush, c.crush } }).render (Signal (256, c.input));
        EXPECT_NEAR (output.left.back(), c.expected, 2.0e-4 * std::abs (c.input));
    }
}

TEST (Lofi, ModSweepsTheStepAndWidthOpposesTheChannels)
{
    // Rate 0 takes 10 s to the top of the sweep, where the left step is 0.81 and the right at its finest.
    auto rig = makeRig<Lofi> ({ { Lofi::rate, 0.0f }, { Lofi::mod, 1.0f }, { Lofi::width, 1.0f } }, 8000.0);
    const auto output = rig.render (Signal (80000, 0.3f));

    EXPECT_NEAR (output.left.back(), 0.81 / 2.0, 0.005);
    EXPECT_NEAR (output.right.back(), 0.3, 0.001);
}
} // namespace

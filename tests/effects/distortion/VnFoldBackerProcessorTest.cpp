/*
 * Feeds constants through the effect with a limit of 0.5, and checks the last sample, once the
 * output has settled. Plain clipping stops at the limit, while folding reflects the signal back
 * from it.
 */
#include "effects/distortion/VnFoldBackerProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Clipper = VnFoldBackerProcessor;

TEST (Clipper, ClipsOrFoldsTheBiasedSignalAtTheThreshold)
{
    constexpr auto thresholdOfOneHalf = 4.0f / 9.0f;
    const ControlValues plain, fold { { Clipper::fold, 1.0f } }, bias { { Clipper::bias, 1.0f } };

    const struct
    {
        // Folding repeats every 2.0: -6.875 + 6 = -0.875, which reflects at -0.5 to -0.125. Bias
        // adds 0.33, so -0.1 gives 0.23, but the near-silent 0.005 gives 0.
        ControlValues controls;
        float input;
        double expected;
    } cases[] { { plain, 0.005f, 0.005 },
                { plain, -0.75f, -0.5 },
                { { { Clipper::gain, 1.0f } }, 0.75f, 0.5 * std::pow (10.0, 16.0 / 20.0) },
                { fold, 0.4f, 0.4 },
                { fold, 0.75f, 0.25 },
                { fold, 1.25f, -0.25 },
                { fold, -0.75f, -0.25 },
                { fold, -6.875f, -0.125 },
                { bias, 0.005f, 0.0 },
                { bias, -0.1f, 0.23 },
                { bias, 0.3f, 0.5 },
                { { { Clipper::bias, 1.0f }, { Clipper::negativeBias, 1.0f } }, 0.3f, -0.03 } };

    for (auto c : cases)
    {
        // The table is const, so the loop copies each case before adding the threshold.
        c.controls.emplace_back (Clipper::threshold, thresholdOfOneHalf);
        const auto output = makeRig<Clipper> (c.controls).render (Signal (256, c.input));
        EXPECT_NEAR (output.right.back(), c.expected, 1.0e-5) << c.input;
    }
}
} // namespace

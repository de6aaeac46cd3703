/*
 * Renders a constant 1 through the tremolo, so that the output is the gain curve itself, and
 * compares each channel with a curve computed from a plain sine.
 */
#include "effects/modulation/VnTremoloPanProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using TremoloPan = VnTremoloPanProcessor;

TEST (TremoloPan, LevelFollowsTheRaisedSineWithItsDepthAndShape)
{
    const struct
    {
        float mod, shapeKnob, width;
        double depth, shape;
    } cases[] { { 0.0f, 0.0f, 0.0f, 0.65, 1.0 }, { 1.0f, 0.0f, 1.0f, 1.0, 1.0 }, { 1.0f, 1.0f, 1.0f, 1.0, 4.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<TremoloPan> ({ { TremoloPan::rate, 1.0f },
                                          { TremoloPan::mod, c.mod },
                                          { TremoloPan::shape, c.shapeKnob },
                                          { TremoloPan::width, c.width } });

        // At depth 0.65 and shape 1 the level swings between 1.3 and 1.3 * 0.35 = 0.455. At depth
        // 1 and shape 4 the product reaches 1 at x = -0.25, so the level is zero from there up.
        const auto levelFor = [&] (Signal lfo)
        {
            for (auto& x : lfo)
                x = (float) (1.3 * (1.0 - c.depth * std::min (1.0, c.shape * (x + 0.5))));

            return tail (lfo, 4000);
        };

        const auto output = rig.render (Signal (4000, 1.0f));
        const auto rightPolarity = isOn (c.width) ? -1.0f : 1.0f;

        // A cycle at 12 Hz lasts 4000 samples. The sine is one longer and loses its first sample,
        // as the curve starts one step in.
        EXPECT_LT (largestDifference (output.left, levelFor (sine (12.0, 48000.0, 4001, 0.5f))), 0.001f);
        EXPECT_LT (largestDifference (output.right, levelFor (sine (12.0, 48000.0, 4001, 0.5f * rightPolarity))),
                   0.001f);
    }
}
} // namespace

/*
 * Finds the comb's delay from where an impulse comes out, and its feedback from the heights of
 * successive echoes. The rig first runs to a chosen point of the slow sweep, since the delay
 * depends on the time of the render.
 */
#include "effects/modulation/VnCombProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Comb = VnCombProcessor;

TEST (CombFilter, SweepsUpFromATenthOfTheDelayTime)
{
    const struct
    {
        float mod, delayTime, width;
        // Delay Time 1 sweeps between 3 and 30 ms. At Mod 0 the top is 8.4 ms, a fifth of the way
        // up: 3 + 0.2 * 27.
        double leftMs, rightMs;
    } cases[] { { 1.0f, 1.0f, 1.0f, 30.0, 3.0 }, { 0.0f, 1.0f, 0.0f, 8.4, 8.4 }, { 1.0f, 0.0f, 1.0f, 3.0, 0.3 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Comb> ({ { Comb::rate, 0.0f },
                                    { Comb::mod, c.mod },
                                    { Comb::delayTime, c.delayTime },
                                    { Comb::feedback, 0.0f },
                                    { Comb::mix, 1.0f },
                                    { Comb::width, c.width } });

        // The left copy of the impulse is then read at the top of the 0.05 Hz sweep.
        rig.settle (10.0 - c.leftMs / 1000.0);
        const auto output = rig.render (impulse (rig.samples (0.04)));

        EXPECT_NEAR (1000.0 * peakIndex (output.left) / rig.sampleRate, c.leftMs, 0.01 * c.leftMs + 0.03);
        EXPECT_NEAR (1000.0 * peakIndex (output.right) / rig.sampleRate, c.rightMs, 0.01 * c.rightMs + 0.03);
    }
}

TEST (CombFilter, FeedbackFollowsItsKnobAndSaturates)
{
    const struct
    {
        float knob, height;
        double feedback;
    } cases[] { { 0.0f, 0.01f, 0.5 }, { 1.0f, 0.01f, 0.995 }, { 1.0f, 2.0f, 0.995 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Comb> (
            { { Comb::rate, 0.0f }, { Comb::delayTime, 1.0f }, { Comb::feedback, c.knob }, { Comb::mix, 1.0f } });
        // After 10 ms of a 20 s cycle the sweep is still at its bottom, 3 ms.
        rig.settle (0.01);

        // One hump of a sine, which repeats every 3 ms and is too short for the high-pass to take much of it.
        auto hump = sine (2000.0, rig.sampleRate, 12, c.height);
        hump.resize (400);
        const auto output = rig.render (hump).left;
        const auto fedBack = c.feedback * c.height;

        // At 48 kHz 3 ms are 144 samples, so this window holds the first echo and the next one the
        // second, at 288.
        EXPECT_NEAR (peak (slice (output, 100, 100)) / c.height, 1.2, 0.01);
        // The loop saturates as x / (1 + 0.28 x²). With x = 0.995 * 2 = 1.99 that is 0.94, while
        // at a height of 0.01 it changes almost nothing.
        EXPECT_NEAR (peak (slice (output, 250, 100)) / (fedBack / (1.0 + 0.28 * fedBack * fedBack)), 1.17, 0.04);
    }
}
} // namespace

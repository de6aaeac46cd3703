/*
 * Checks the ratio between the two delay times, the change of sides from repeat to repeat, and the
 * band-pass gain on both channels.
 */
#include "effects/delay/VnPingPongDelayProcessor.h"

#include "tests/effects/delay/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using PingPong = VnPingPongDelayProcessor;

TEST (PingPong, OffsetSetsTheRightTimeAsAMultipleOfTheLeft)
{
    // The ratio is 0.1 + 1.89 * offset, so 0.5 gives 1.045.
    for (const auto& [offset, ratio] : { std::pair { 0.0f, 0.1 }, { 0.5f, 1.045 }, { 1.0f, 1.99 } })
    {
        auto rig = makeRig<PingPong> ({ { PingPong::time, 1.0f },
                                        { PingPong::sync, 1.0f },
                                        { PingPong::offset, offset },
                                        { PingPong::feedback, 0.0f } });
        // Two beats at 30 bpm last 4 s. The longest right echo comes at 4 * 1.99 = 7.96 s, just
        // inside the 8 s rendered below.
        rig.playHead.bpm = 30.0;
        rig.settle();

        const auto output = rig.render (impulse (rig.samples (8.0)));
        EXPECT_NEAR (echoSeconds (rig, output.left), 4.0, 0.004);
        EXPECT_NEAR (echoSeconds (rig, output.right), 4.0 * ratio, 0.004 * ratio);
    }
}

TEST (PingPong, EveryRepeatChangesSides)
{
    auto rig = makeRig<PingPong> ({ { PingPong::time, 0.5f },
                                    { PingPong::sync, 1.0f },
                                    { PingPong::offset, 0.9f / 1.89f },
                                    { PingPong::feedback, 0.25f },
                                    { PingPong::level, 0.8f } });
    rig.settle();

    const auto output = rig.render ({ toneBurst (rig, 1.1), silence (rig.samples (1.1)) });
    auto expected = 1.2 * 0.8;

    // Each pass through the loop multiplies the gain by 0.495: 0.96, 0.475, 0.235, 0.116.
    for (int repeat = 1; repeat <= 4; ++repeat, expected *= 0.5 * 0.97 + 0.01)
    {
        // The burst enters on the left only, and its odd repeats come out there.
        const auto isLeft = repeat % 2 == 1;
        EXPECT_NEAR (echoGain (rig, isLeft ? output.left : output.right, 0.25 * repeat), expected, 0.005);
        EXPECT_LT (echoGain (rig, isLeft ? output.right : output.left, 0.25 * repeat), 0.001);
    }
}

TEST (PingPong, BothBandPassesStandWhereTheKnobSays)
{
    // At 96 kHz the cutoff ramp has an even number of steps.
    for (const auto knobComesFirst : { true, false })
    {
        auto rig = makeRig<PingPong> ({ { PingPong::time, 0.0f },
                                        { PingPong::feedback, 0.0f },
                                        { PingPong::level, 1.0f },
                                        { PingPong::bandPassOn, 1.0f },
                                        { PingPong::bandPass, knobComesFirst ? 0.0f : 1.0f } },
                                      96000.0);
        // Repeats the value set before preparation, or makes the centre ramp down from the other
        // end; either way it must arrive at 300 Hz.
        rig.set ({ { PingPong::bandPass, 0.0f } });
        rig.settle();

        // About 3.51, which with the factor of 1.2 * 1.2 comes to some 14.1 dB.
        const auto gainAtCentre = std::pow (0.5, 1.5) * 7.1 + 1.0;
        const auto [left, right] = steadyEchoDecibels (rig, 300.0);
        EXPECT_NEAR (left, decibels (1.2 * 1.2 * gainAtCentre), 0.15);
        EXPECT_NEAR (right, decibels (1.2 * 1.2 * gainAtCentre), 0.15);
    }
}
} // namespace

/*
 * Checks the echo's time, its gains, the damping filter and the response to a constant input, each
 * on a settled rig.
 */
#include "effects/delay/VnSimpleDelayProcessor.h"

#include "tests/effects/delay/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using Delay = VnSimpleDelayProcessor;

TEST (Delay, EchoArrivesAfterTheFreeOrSyncedTime)
{
    // The free time is 0.03 to the power of (1 - knob), so 0.5 gives about 0.173 s. Synced, 0.5 is
    // half a beat and 1 is two beats, held within 0.03 to 4 s: 6 s at 20 bpm becomes 4. A tempo of
    // 0 counts as 120 bpm.
    const struct
    {
        float timeKnob, sync;
        double bpm, seconds;
    } cases[] { { 0.0f, 0.0f, 120.0, 0.03 }, { 0.5f, 0.0f, 60.0, std::sqrt (0.03) },
                { 1.0f, 0.0f, 120.0, 1.0 },  { 0.5f, 1.0f, 120.0, 0.25 },
                { 0.5f, 1.0f, 75.0, 0.4 },   { 0.5f, 1.0f, 0.0, 0.25 },
                { 1.0f, 1.0f, 20.0, 4.0 },   { 0.0f, 1.0f, 500.0, 0.03 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Delay> ({ { Delay::time, c.timeKnob }, { Delay::feedback, 0.0f }, { Delay::sync, c.sync } });
        rig.playHead.bpm = c.bpm;
        rig.settle();

        const auto output = rig.render (impulse (rig.samples (4.1))).left;
        EXPECT_EQ (output[0], 1.0f);
        EXPECT_NEAR (echoSeconds (rig, output), c.seconds, 0.001 * c.seconds);
    }
}

TEST (Delay, EchoesFollowPanLevelAndFeedback)
{
    auto rig = makeRig<Delay> ({ { Delay::time, 0.5f },
                                 { Delay::sync, 1.0f },
                                 { Delay::feedback, 0.25f },
                                 { Delay::pan, 0.0f },
                                 { Delay::level, 0.8f } });
    rig.settle();

    auto burst = sine (2000.0, rig.sampleRate, 4800);
    burst.resize (36000);
    const auto output = rig.render (burst);
    // Echoes are 12000 samples apart, and the window takes the middle half of each 4800-sample
    // burst. Number 0 is the dry burst itself.
    const auto echo = [&] (int n) { return rms (slice (output.left, n * 12000 + 1200, 2400)); };

    EXPECT_NEAR (echo (1) / echo (0), 1.2 * 0.8, 0.005);
    EXPECT_NEAR (echo (2) / echo (1), 0.5 * 0.97 + 0.01, 0.005);
    // These last samples begin at 13200, inside the first echo, which a pan of 0 must keep off the
    // right.
    EXPECT_LT (peak (tail (output.right, 22800)), 1.0e-12f);
}

TEST (Delay, HiDampSetBeforePreparationIsThreeDecibelsDownAtItsCutoff)
{
    auto rig = makeRig<Delay> ({ { Delay::time, 1.0f },
                                 { Delay::feedback, 0.0f },
                                 { Delay::hiDamp, 1.0f },
                                 { Delay::pan, 0.0f },
                                 { Delay::level, 1.0f } });
    rig.settle();
    // Fills the one-second line with the tone, so the silence that follows plays the echo without
    // the dry signal.
    rig.render (sine (300.0, rig.sampleRate, 48000));

    const auto echo = rig.render (silence (24000)).left;
    EXPECT_NEAR (decibels (partialAmplitude (echo, 300.0, rig.sampleRate) / (0.5 * 1.2)), -3.01, 0.05);
}

TEST (Delay, ConstantInputDoesNotBuildUpInTheLoop)
{
    auto rig = makeRig<Delay> (
        { { Delay::time, 0.0f }, { Delay::feedback, 1.0f }, { Delay::pan, 0.0f }, { Delay::level, 1.0f } });
    rig.settle();

    const auto output = rig.render (Signal (480000, 0.1f)).left;
    // The mean is the dry 0.1 plus a single echo of 0.12; a constant that went round the loop
    // would raise it further.
    EXPECT_NEAR (sum (tail (output, 48000)) / 48000.0, 0.1 + 1.2 * 0.1, 0.001);
}
} // namespace

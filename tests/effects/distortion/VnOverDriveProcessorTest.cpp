/*
 * Checks the drive curve on constant inputs, its bounds on huge ones, and the shortcut for
 * near-silent blocks, which must not hold up the control ramps.
 */
#include "effects/distortion/VnOverDriveProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using OverDrive = VnOverDriveProcessor;

TEST (OverDrive, ShapesAlongItsCurve)
{
    // Full scale is a twentieth of a turn at Drive 0 and two turns at Drive 1. The curve at t turns is 8t (1 - 2t).
    const struct
    {
        // At Drive 0 the curve is divided by its full-scale value, 8 * 0.05 * 0.9 = 0.36, so -0.5
        // gives -0.19 / 0.36. At Drive 1, -1.0625 makes -2.125 turns, which is the same as -0.125
        // and gives -0.75. At half mix, dry and wet each have a level of 0.75.
        float rectify, drive, mix, volume, input;
        double expected;
    } cases[] { { 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0 },
                { 0.0f, 0.0f, 1.0f, 1.0f, -0.5f, -0.19 / 0.36 },
                { 1.0f, 0.0f, 1.0f, 1.0f, -1.0f, 1.0 },
                { 0.0f, 1.0f, 1.0f, 1.0f, 0.125f, 1.0 },
                { 0.0f, 1.0f, 1.0f, 1.0f, 0.375f, -1.0 },
                { 0.0f, 1.0f, 1.0f, 1.0f, -1.0625f, -0.75 },
                { 0.0f, 1.0f, 0.5f, 0.5f, 0.125f, 0.5 * 0.75 * (0.125 + 1.0) } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<OverDrive> ({ { OverDrive::rectify, c.rectify },
                                         { OverDrive::drive, c.drive },
                                         { OverDrive::mix, c.mix },
                                         { OverDrive::volume, c.volume } });

        EXPECT_NEAR (rig.render (Signal (256, c.input)).right.back(), c.expected, 1.0e-4);
    }
}

TEST (OverDrive, HugeSamplesStayOnTheCurve)
{
    for (const auto amplitude : { 1.0e4f, 1.0e9f, 1.0e30f })
    {
        auto rig =
            makeRig<OverDrive> ({ { OverDrive::drive, 0.9f }, { OverDrive::hiDamp, 0.5f }, { OverDrive::mix, 1.0f } });

        // Fully wet still leaves a dry level of 8.1e-20.
        EXPECT_LE (peak (rig.render (noise (1000, amplitude)).left), 1.0f + 1.0e-19f * amplitude);
    }
}

TEST (OverDrive, AllButSilentBlocksPassUnchangedWhileTheRampsMoveOn)
{
    auto rig = makeRig<OverDrive> ({});
    rig.set ({ { OverDrive::mix, 0.0f }, { OverDrive::volume, 0.5f } });

    const auto whisper = noise (20 * rig.blockSize, 1.0e-7f);
    // The match is exact: had the new volume been applied, the noise would come out at half its
    // level.
    EXPECT_EQ (rig.render (whisper), whisper);
    // 0.4 * 0.5 = 0.2 shows that both ramps moved on during the quiet blocks.
    EXPECT_NEAR (rig.render (Signal (65, 0.4f)).left.back(), 0.2f, 1.0e-6f);
}
} // namespace

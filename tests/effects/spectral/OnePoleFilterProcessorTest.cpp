/*
 * Measures the filter's level with single sines at two sample rates, for cutoffs at the ends and
 * the middle of their knobs, and checks how the gain and the volume combine.
 */
#include "effects/spectral/OnePoleFilterProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Hplp = OnePoleFilterProcessor;

TEST (Hplp, EachCutoffIsThreeDecibelsDownWhetherItsRampJumpedOrRan)
{
    // Half a turn gives the geometric mean of the range, such as sqrt (20 * 5000) = 316 Hz. In the
    // last row the high-pass has a level of 1 / sqrt (1 + 0.2 * 0.2) = 0.981 at 100 Hz, which is
    // the extra 0.17 dB.
    const struct
    {
        float loDamp, hiDamp;
        double hz, expectedDb;
    } cases[] { { 0.0f, 0.0f, 600.0, 0.0 },
                { 0.5f, 0.0f, std::sqrt (20.0 * 5000.0), -3.01 },
                { 0.0f, 0.5f, std::sqrt (100.0 * 18000.0), -3.01 },
                { 0.0f, 1.0f, 100.0, -3.01 - 0.17 } }; // the 20 Hz high-pass adds a little

    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        for (const auto& c : cases)
        {
            auto rig = makeRig<Hplp> ({ { Hplp::loDamp, c.loDamp }, { Hplp::hiDamp, c.hiDamp } }, sampleRate);
            rig.settle();
            const auto output = rig.render (sine (c.hz, sampleRate, rig.samples (0.5), 1.0f));

            EXPECT_NEAR (decibels (partialAmplitude (output.left, c.hz, sampleRate)), c.expectedDb, 0.03);
            EXPECT_EQ (output.left, output.right);
        }
    }
}

TEST (Hplp, GainAndVolumeMultiplyAndOutliveAReset)
{
    auto rig = makeRig<Hplp> ({ { Hplp::gain, 1.0f }, { Hplp::volume, 0.5f } });
    rig.effect->reset();
    const auto output = rig.render (sine (600.0, rig.sampleRate, 24000, 1.0f)).right;

    // The volume of 0.5 halves the amplitude and so takes 6.02 dB off the gain's 12 dB.
    EXPECT_NEAR (decibels (partialAmplitude (output, 600.0, rig.sampleRate)), 12.0 - 6.02, 0.03);
}
} // namespace

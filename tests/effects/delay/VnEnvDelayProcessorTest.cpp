/*
 * Checks how the input's peak moves the delay time, the gains of the echoes, and that full
 * feedback stays bounded. The tests first let the time or the ramps settle where they measure
 * single echoes.
 */
#include "effects/delay/VnEnvDelayProcessor.h"

#include "tests/effects/delay/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using EnvDelay = VnEnvDelayProcessor;

TEST (EnvDelay, PeakOfEitherChannelMovesTheTime)
{
    // The time is the synced base plus or minus depth * peak, held within 0.03 to 0.99 s. At 120
    // bpm the base is 0.25 s, so a peak of 0.125 at full depth gives 0.375 s; half depth counts as
    // (sqrt (20) - 1) / 19, about 0.18.
    const struct
    {
        float env, invert, peak;
        double bpm, seconds;
    } cases[] {
        { 0.0f, 0.0f, 0.5f, 120.0, 0.25 },   { 1.0f, 0.0f, 0.125f, 120.0, 0.375 },
        { 1.0f, 1.0f, 0.125f, 60.0, 0.375 }, { 0.5f, 0.0f, 1.0f, 120.0, 0.25 + (std::sqrt (20.0) - 1.0) / 19.0 },
        { 1.0f, 0.0f, 1.0f, 120.0, 0.99 },   { 1.0f, 1.0f, 1.0f, 120.0, 0.03 },
        { 0.0f, 0.0f, 0.5f, 10.0, 0.99 }
    };

    for (const auto& c : cases)
    {
        auto rig = makeRig<EnvDelay> ({ { EnvDelay::time, 0.5f },
                                        { EnvDelay::sync, 1.0f },
                                        { EnvDelay::env, c.env },
                                        { EnvDelay::invert, c.invert } });
        rig.playHead.bpm = c.bpm;

        const auto length = rig.samples (2.0);
        // Negative, and on the right only, so the peak must be taken by magnitude and from either
        // channel. The impulse on the left is too faint to move it.
        const Signal loud ((size_t) length, -c.peak);
        rig.render ({ silence (length), loud });

        const auto output = rig.render ({ impulse (length, 0.01f), loud }).left;
        EXPECT_NEAR (echoSeconds (rig, output), c.seconds, 0.001 * c.seconds);
    }
}

TEST (EnvDelay, EchoesFollowPanLevelAndFeedback)
{
    auto rig = makeRig<EnvDelay> ({ { EnvDelay::time, 0.5f },
                                    { EnvDelay::sync, 1.0f },
                                    { EnvDelay::env, 0.0f },
                                    { EnvDelay::feedback, 0.25f },
                                    { EnvDelay::pan, 0.75f },
                                    { EnvDelay::level, 0.8f } });
    rig.settle();

    const auto output = rig.render (toneBurst (rig, 0.6));
    // Pan at 0.75 leaves 0.5 on the left and 0.875 on the right. The first echo is 0.48, and the
    // second is 0.495 times that, about 0.238.
    EXPECT_NEAR (echoGain (rig, output.left, 0.25), 1.2 * 0.5 * 0.8, 0.005);
    EXPECT_NEAR (echoGain (rig, output.left, 0.5), 1.2 * 0.5 * 0.8 * (0.5 * 0.97 + 0.01), 0.005);
    EXPECT_NEAR (echoGain (rig, output.right, 0.25), 1.2 * 0.875 * 0.8, 0.01);
}

TEST (EnvDelay, DrumsDoNotDriveTheLoopToInfinity)
{
    auto rig = makeRig<EnvDelay> ({ { EnvDelay::time, 0.0f },
                                    { EnvDelay::env, 1.0f },
                                    { EnvDelay::feedback, 1.0f },
                                    { EnvDelay::pan, 0.0f },
                                    { EnvDelay::level, 1.0f } },
                                  48000.0, 512);

    auto hit = noise (rig.samples (0.25), 0.9f);

    for (size_t i = 0; i < hit.size(); ++i)
        hit[i] *= (float) std::exp (-(double) i / rig.samples (0.02));

    auto loudest = 0.0f;

    for (int beat = 0; beat < 360; ++beat)
        loudest = std::max (loudest, peak (rig.render (hit).left));

    // Even if every repeat lined up with the next hit, they would only add up to this.
    EXPECT_LT (loudest, 0.9 * (1.0 + 1.2 / (1.0 - 0.98)));
}
} // namespace

/*
 * Measures the delay with an impulse at the top of the sweep, the loop gain with the repeats of a
 * tone burst, and the limit on the feedback with ten seconds of noise at settings where the loop
 * gains energy.
 */
#include "effects/modulation/VnFlangerProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Flanger = VnFlangerProcessor;

TEST (Flanger, ModShortensTheDelayAndWidthOpposesTheChannels)
{
    const struct
    {
        float mod, width;
        // Mod moves the whole sweep down by 8 ms but keeps its span of 7 ms, from 10..17 to 2..9
        // ms.
        double sampleRate, leftMs, rightMs;
    } cases[] { { 0.0f, 0.0f, 48000.0, 17.0, 17.0 },
                { 0.0f, 1.0f, 44100.0, 17.0, 10.0 },
                { 1.0f, 1.0f, 96000.0, 9.0, 2.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Flanger> (
            { { Flanger::rate, 0.5f }, { Flanger::mod, c.mod }, { Flanger::mix, 1.0f }, { Flanger::width, c.width } },
            c.sampleRate);

        // The left copy of the impulse is then read at the top of the sweep.
        rig.settle (0.5 / std::sqrt (0.05 * 10.0) - c.leftMs / 1000.0);
        const auto output = rig.render (impulse (rig.samples (c.leftMs / 1000.0) + 10));

        EXPECT_NEAR (peakIndex (output.left), c.leftMs / 1000.0 * c.sampleRate + 1.0, 2.0);
        // The search ends 10 samples after the expected peak. The right side has the shorter
        // delay, so its later repeats would otherwise be searched as well.
        EXPECT_NEAR (peakIndex (slice (output.right, 0, rig.samples (c.rightMs / 1000.0) + 10)),
                     c.rightMs / 1000.0 * c.sampleRate + 1.0, 2.0);
    }
}

TEST (Flanger, RepeatsFollowGainAndFeedback)
{
    for (const auto& [knob, feedback] : { std::pair (0.0f, 0.2), { 1.0f, 0.97 } })
    {
        auto rig = makeRig<Flanger> ({ { Flanger::rate, 0.0f },
                                       { Flanger::mod, 0.0f },
                                       { Flanger::feedback, knob },
                                       { Flanger::gain, 1.0f },
                                       { Flanger::mix, 1.0f } });
        rig.settle (0.01);

        // At full scale, which the limit on the feedback must leave alone.
        auto burst = sine (2000.0, rig.sampleRate, 480, 1.0f);
        burst.resize (1440);
        const auto output = rig.render (burst).left;
        // The middle 240 samples avoid the edges of each repeat and hold ten whole cycles of 2
        // kHz. The factor sqrt (2) turns the RMS of a sine into its peak.
        const auto repeat = [&] (int n) { return rms (slice (output, n * 480 + 120, 240)) * std::sqrt (2.0); };

        EXPECT_NEAR (decibels (repeat (1) / 1.2), 12.0, 0.02);
        EXPECT_NEAR (repeat (2) / repeat (1), feedback, 0.005);
    }
}

TEST (Flanger, FullFeedbackAtAFastRateDoesNotRunAway)
{
    // The loop gains energy only in narrow bands of the Rate knob. Without a limit, these pass 1e6 in ten seconds.
    const struct
    {
        float rate, mod;
        double sampleRate;
    } cases[] { { 0.946f, 0.0f, 48000.0 }, { 0.988f, 0.5f, 22050.0 }, { 0.922f, 0.0f, 8000.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Flanger> (
            { { Flanger::rate, c.rate }, { Flanger::mod, c.mod }, { Flanger::feedback, 1.0f }, { Flanger::mix, 1.0f } },
            c.sampleRate);

        // The bound leaves room for ordinary resonance: with a loop gain of 0.97 and a wet level
        // of 1.2, a steady tone can build up to 1.2 / 0.03 = 40.
        EXPECT_LT (peak (rig.render (noise (rig.samples (10.0))).left), 100.0f) << c.sampleRate;
    }
}
} // namespace

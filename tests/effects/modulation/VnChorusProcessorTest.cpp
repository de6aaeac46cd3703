#include "effects/modulation/VnChorusProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Chorus = VnChorusProcessor;

TEST (Chorus, ModSetsTheSweepAndWidthOpposesTheChannels)
{
    const struct
    {
        float mod, width;
        double sampleRate, leftMs, rightMs;
    } cases[] { { 0.0f, 0.0f, 48000.0, 7.0, 7.0 },
                { 0.5f, 0.0f, 44100.0, 14.5, 14.5 },
                { 0.5f, 1.0f, 96000.0, 14.5, 7.0 },
                { 1.0f, 1.0f, 48000.0, 22.0, 7.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Chorus> (
            { { Chorus::rate, 1.0f }, { Chorus::mod, c.mod }, { Chorus::mix, 1.0f }, { Chorus::width, c.width } },
            c.sampleRate);

        // The left copy of the impulse is then read at the top of the 0.75 Hz sweep.
        rig.settle (0.5 / 0.75 - c.leftMs / 1000.0);
        const auto output = rig.render (impulse (rig.samples (0.03)));

        EXPECT_NEAR (1000.0 * peakIndex (output.left) / c.sampleRate, c.leftMs, 0.1);
        EXPECT_NEAR (1000.0 * peakIndex (output.right) / c.sampleRate, c.rightMs, 0.1);
    }
}

TEST (Chorus, ConstantInputComesOutAtTheLevelsOfGainAndMix)
{
    // The feedback is high-passed and the input low-passed, so neither changes a constant.
    auto rig = makeRig<Chorus> ({ { Chorus::feedback, 1.0f }, { Chorus::gain, 0.5f }, { Chorus::mix, 0.5f } });
    const auto output = rig.render (Signal (48000, 0.1f)).left;

    EXPECT_NEAR (output.back(), 0.1 * (0.75 + 1.3 * std::pow (10.0, 6.0 / 20.0) * 0.75), 1.0e-4);
}
} // namespace

#include "effects/dynamics/VnCompressorProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Compressor = VnCompressorProcessor;

TEST (Compressor, DividesTheExcessByTheRatioOnEachChannelAlone)
{
    // The threshold lies at -27 dB: the left channel is 27 dB above it, the right 13 dB below.
    for (const auto& [knob, ratio] : { std::pair (0.0f, 1.0), { 0.25f, 1.67 }, { 0.5f, 2.66 }, { 1.0f, 55.93 } })
    {
        auto rig = makeRig<Compressor> (
            { { Compressor::threshold, 0.5f }, { Compressor::ratio, knob }, { Compressor::gain, 0.5f } });
        const auto output = rig.render ({ Signal (4800, 1.0f), Signal (4800, 0.01f) });

        EXPECT_NEAR (decibels (output.left.back()), -27.0 + 27.0 / ratio + 8.0, 0.05);
        EXPECT_NEAR (decibels (output.right.back()), -40.0 + 8.0, 0.001);
    }
}

TEST (Compressor, AttackAndReleaseLeaveOnePerCentAfterTheirTimesAtAnyRate)
{
    for (const auto sampleRate : { 48000.0, 96000.0 })
    {
        auto rig = makeRig<Compressor> ({ { Compressor::threshold, 0.5f },
                                          { Compressor::ratio, 1.0f },
                                          { Compressor::attack, 1.0f },
                                          { Compressor::release, 0.5f } },
                                        sampleRate);

        const auto loud = rig.render (Signal (48000, 1.0f)).left;
        const auto reduction = 1.0 - loud.back();
        EXPECT_NEAR ((loud[(size_t) rig.samples (0.1)] - loud.back()) / reduction, 0.01, 0.0005);

        // With the threshold out of the way, the detector's own decay plays no part.
        rig.set ({ { Compressor::threshold, 1.0f } });
        const auto released = rig.render (Signal ((size_t) rig.samples (std::sqrt (0.005)), 1.0f)).left;
        EXPECT_NEAR ((1.0 - released.back()) / reduction, 0.01, 0.0005);
    }
}
} // namespace

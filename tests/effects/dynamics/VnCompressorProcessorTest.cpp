#include "effects/dynamics/VnCompressorProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

#include <thread>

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

/*  Another thread throws one control between its ends as fast as it can, while a steady tone at -10 dBFS plays. Each
    block must meet a curve that some setting gives, and at unity make-up gain none of them boosts.
*/
TEST (Compressor, NeverBoostsWhileAnotherThreadThrowsTheThresholdOrTheRatio)
{
    constexpr double sampleRate = 44100.0;
    const auto tone =
        sine (1000.0, sampleRate, (int) (16 * sampleRate), (float) juce::Decibels::decibelsToGain (-10.0));

    // The other control lies where a mismatch shows most: a steep ratio, or a threshold far below the tone.
    for (const auto& [thrown, other, otherValue] : { std::tuple (Compressor::threshold, Compressor::ratio, 1.0f),
                                                     std::tuple (Compressor::ratio, Compressor::threshold, 0.0f) })
    {
        auto rig = makeRig<Compressor> (
            { { other, otherValue }, { Compressor::attack, 0.0f }, { Compressor::gain, 0.0f } }, sampleRate);
        std::atomic<bool> isPlaying { true };

        std::thread knob (
            [&, control = thrown]
            {
                for (int turn = 0; isPlaying; ++turn)
                    rig.effect->setParameter (control, (float) (turn % 2));
            });

        const auto output = rig.render (tone).left;
        isPlaying = false;
        knob.join();

        double largestGain = 0.0;

        for (size_t i = 0; i < tone.size(); ++i)
            if (tone[i] != 0.0f)
                largestGain = std::max (largestGain, (double) output[i] / tone[i]);

        EXPECT_LT (decibels (largestGain), 0.001) << (thrown == Compressor::threshold ? "threshold" : "ratio");
    }
}
} // namespace

/*
 * Sends a quiet constant through the gate, so that output divided by input is the gate's gain, and
 * follows that gain through opening, hold and closing. A second test checks the level of the dry
 * path.
 */
#include "effects/dynamics/VnGateProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Gate = VnGateProcessor;

/** Below the threshold of -27 dB, so it shows the gate's gain without opening it. */
constexpr float probe = 0.04f;

TEST (Gate, OneClickOpensHoldsAndClosesBothChannelsAtAnyRate)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        // 500 ms to open; 1.5 s of hold, and as long to close.
        auto rig = makeRig<Gate> ({ { Gate::attack, 1.0f }, { Gate::release, 1.0f } }, sampleRate);
        const Signal left ((size_t) rig.samples (9.0), probe);
        auto right = silence (rig.samples (9.0));
        // 0.05 is -26 dB, just above the threshold. The click is on the right only, yet the left
        // output must open too.
        right[(size_t) rig.samples (1.0)] = 0.05f;
        // The gate is open from 1.5 s, holds until 3 s and has closed to 0.5 here. It reopens from
        // there in 250 ms, so it is at 0.75 at 3.875 s, holds until 5.5 s and is shut at 7 s.
        right[(size_t) rig.samples (3.75)] = -0.05f; // half-way through closing

        const auto output = rig.render ({ left, right }).left;

        for (const auto& [seconds, gain] : { std::pair (0.99, 0.0),
                                             { 1.25, 0.5 },
                                             { 1.51, 1.0 },
                                             { 2.99, 1.0 },
                                             { 3.75, 0.5 },
                                             { 3.875, 0.75 },
                                             { 5.49, 1.0 },
                                             { 6.25, 0.5 },
                                             { 7.01, 0.0 } })
            EXPECT_NEAR (output[(size_t) rig.samples (seconds)] / probe, gain, 0.005) << seconds;
    }
}

TEST (Gate, DrySignalGoesRoundTheGateAndItsGain)
{
    auto rig = makeRig<Gate> ({ { Gate::threshold, 0.5f }, { Gate::gain, 1.0f }, { Gate::mix, 0.5f } });

    EXPECT_FLOAT_EQ (rig.render (Signal (480, probe)).left.back(), 0.75f * probe);
    // 0.1 opens the gate. At half mix, dry and wet each have a level of 0.75, and the 16 dB of
    // gain applies to the wet part alone.
    EXPECT_NEAR (rig.render (Signal (480, 0.1f)).left.back(), 0.075 * (1.0 + std::pow (10.0, 16.0 / 20.0)), 1.0e-5);
}
} // namespace

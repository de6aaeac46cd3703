/*
 * Checks the ring modulator in two ways: by the partials it makes from a sine, and by a constant
 * input, whose output is the carrier itself.
 */
#include "effects/modulation/VnRingModProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using RingMod = VnRingModProcessor;

TEST (RingMod, ReplacesAPartialByItsSumAndDifferenceWithTheCarrier)
{
    for (const auto& [knob, carrierHz] : { std::pair (0.0f, 10.0), { 0.5f, 100.0 }, { 1.0f, 1000.0 } })
    {
        auto rig = makeRig<RingMod> ({ { RingMod::rate, knob }, { RingMod::gain, 0.5f }, { RingMod::mix, 1.0f } });
        const auto output = rig.render (sine (3000.0, rig.sampleRate, 48000, 1.0f));

        // The product of two sines is two partials of half the height, hence 0.5. The wet level is
        // 1.4, and Gain adds 6 dB.
        for (const auto hz : { 3000.0 - carrierHz, 3000.0 + carrierHz })
            EXPECT_NEAR (decibels (partialAmplitude (output.left, hz, rig.sampleRate) / (1.4 * 0.5)), 6.0, 0.02);

        EXPECT_LT (partialAmplitude (output.left, 3000.0, rig.sampleRate), 0.001);
        EXPECT_EQ (output.left, output.right);
    }
}

TEST (RingMod, ShapeSquaresTheCarrierAndWidthInvertsItOnTheRight)
{
    auto rig = makeRig<RingMod> (
        { { RingMod::rate, 0.5f }, { RingMod::shape, 1.0f }, { RingMod::mix, 1.0f }, { RingMod::width, 1.0f } });
    // 10 ms is one whole cycle at 100 Hz, so the carrier is back at its starting phase.
    rig.settle (0.01);

    const auto output = rig.render (Signal (480, 1.0f));
    // The first of the 481 samples is dropped because the carrier advances before its first
    // output.
    const auto driven = tail (sine (100.0, rig.sampleRate, 481, 2.3f), 480);

    for (size_t i = 0; i < driven.size(); ++i)
    {
        // The carrier is overdriven by 2.3, clamped and rounded by a cubic that reaches 1 with no
        // slope. At s = 0.5 it gives 0.6875.
        const auto s = std::clamp ((double) driven[i], -1.0, 1.0);
        ASSERT_NEAR (output.left[i], 1.4 * (1.5 * s - 0.5 * s * s * s), 0.002);
        ASSERT_NEAR (output.right[i], -output.left[i], 1.0e-5);
    }
}
} // namespace

/*
 * Compares the effect's gain for single sines with a formula for three allpass stages in a
 * feedback loop. The sweep makes the gain change with time, so the measurement is placed around
 * its peak, where it moves least.
 */
#include "effects/modulation/VnPhaserProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
using Phaser = VnPhaserProcessor;

/** The gain of the analogue prototype for a quiet sine at half mix, with the sweep at `height` from 0 to 1. */
double expectedGain (double hz, double height, double feedback, double sampleRate)
{
    const auto pi = juce::MathConstants<double>::pi;
    // The tangent maps frequency as the bilinear transform does. Corners go through the same
    // mapping, so the prototype matches the digital filter near the top of the band too.
    const std::complex s (0.0, std::tan (pi * hz / sampleRate));
    const auto warped = [&] (double cornerHz) { return std::tan (pi * cornerHz / sampleRate); };
    std::complex stages (1.0);

    for (const auto baseHz : { 33.0, 48.0, 98.0 })
    {
        // The corners sweep over a factor of 100, the lowest from 33 to 3300 Hz.
        const auto corner = warped (baseHz * (1.0 + 99.0 * height));
        // Each stage has a gain of 1 and turns the phase by 90 degrees at its corner.
        stages *= (corner - s) / (corner + s);
    }

    // The feedback passes a 100 Hz high-pass and a delay of one sample.
    const auto loop = feedback * stages * s / (s + warped (100.0)) * std::polar (1.0, -2.0 * pi * hz / sampleRate);
    return std::abs (0.75 + 0.75 * 1.1 * stages / (1.0 - loop));
}

TEST (Phaser, RespondsLikeThreeAllpassStagesInAFeedbackLoop)
{
    const struct
    {
        float mod, feedbackKnob, width;
        double feedback, leftHeight, rightHeight;
    } cases[] { { 0.0f, 0.0f, 0.0f, 0.1, 0.0, 0.0 },
                { 1.0f, 0.0f, 0.0f, 0.1, 1.0, 1.0 },
                { 1.0f, 1.0f, 1.0f, 0.97, 1.0, 0.0 } };

    for (const auto& c : cases)
    {
        for (const auto hz : { 200.0, 3000.0, 6000.0 })
        {
            auto rig = makeRig<Phaser> ({ { Phaser::rate, 0.0f },
                                          { Phaser::mod, c.mod },
                                          { Phaser::feedback, c.feedbackKnob },
                                          { Phaser::mix, 0.5f },
                                          { Phaser::width, c.width } });

            // The measurement then lies within a per cent or two of the top of the left channel's 0.05 Hz sweep.
            rig.settle (9.9);
            const auto output = rig.render (sine (hz, rig.sampleRate, rig.samples (0.125), 0.01f));
            const auto gainOf = [&] (const Signal& side)
            { return partialAmplitude (tail (side, rig.samples (0.05)), hz, rig.sampleRate) / 0.01; };

            // The last 50 ms run from 9.975 to 10.025 s, centred on the top of the sweep. They
            // hold whole cycles of each test frequency, for instance ten at 200 Hz.
            EXPECT_NEAR (gainOf (output.left), expectedGain (hz, c.leftHeight, c.feedback, rig.sampleRate), 0.05);
            EXPECT_NEAR (gainOf (output.right), expectedGain (hz, c.rightHeight, c.feedback, rig.sampleRate), 0.05);
        }
    }
}
} // namespace

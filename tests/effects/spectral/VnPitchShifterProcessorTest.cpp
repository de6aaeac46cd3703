/*
 * Finds the pitch shifter's output by measuring the partial at the input frequency times the
 * expected ratio, for each channel on its own. Long noise and a constant signal then check that
 * the two overlapping taps neither build up a resonance nor add a stray sample.
 */
#include "effects/spectral/VnPitchShifterProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Shifter = VnPitchShifterProcessor;

TEST (PitchShifter, ShiftsEachChannelByItsRatioAtAnyRate)
{
    // The offset moves the right channel alone: going up it turns 2.0 into 2.3, and going down 0.5
    // into 0.35.
    const struct
    {
        float offset, detune, down;
        double sampleRate, leftRatio, rightRatio;
    } cases[] { { 0.0f, 0.0f, 0.0f, 44100.0, 2.0, 2.0 },    { 1.0f, 0.0f, 0.0f, 96000.0, 2.0, 2.3 },
                { 1.0f, 0.0f, 1.0f, 48000.0, 0.5, 0.35 },   { 0.0f, 1.0f, 0.0f, 48000.0, 1.07, 1.07 },
                { 1.0f, 1.0f, 0.0f, 48000.0, 1.07, 1.065 }, { 1.0f, 1.0f, 1.0f, 48000.0, 0.9, 0.87 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Shifter> ({ { Shifter::shift, 1.0f },
                                       { Shifter::offset, c.offset },
                                       { Shifter::detune, c.detune },
                                       { Shifter::down, c.down } },
                                     c.sampleRate);

        // Whole cycles fit between the two taps, so they add up: to 1.5 times the input, on average.
        const auto hz = 20.0 * c.sampleRate / 1102.5;
        // At 44.1 kHz the tone is 800 Hz, twenty cycles in 1102.5 samples. The expected 0.75 is
        // 1.5 times an input amplitude of 0.5.
        const auto output = rig.render (sine (hz, c.sampleRate, 200000));

        EXPECT_NEAR (partialAmplitude (output.left, hz * c.leftRatio, c.sampleRate), 0.75, 0.01);
        EXPECT_NEAR (partialAmplitude (output.right, hz * c.rightRatio, c.sampleRate), 0.75, 0.01);
    }
}

TEST (PitchShifter, DoesNotResonateAnOctaveUp)
{
    for (const auto sampleRate : { 44100.0, 48000.0 })
    {
        auto rig = makeRig<Shifter> ({ { Shifter::shift, 1.0f } }, sampleRate);
        // At least ten seconds of noise give a resonance time to grow. The limit is twice the
        // input's peak.
        EXPECT_LE (peak (rig.render (noise (480000, 0.25f)).left), 2 * 0.25f);
    }
}

TEST (PitchShifter, TapAtTheVeryEndOfTheRingIsSilent)
{
    auto rig = makeRig<Shifter> ({}, 44100.0, 1);
    rig.render (Signal (3000, 0.5f));

    // The first step of the slowest sweep is too small to take the first tap off position 1.
    rig.set ({ { Shifter::shift, 0.0f } });
    // After 3000 equal samples a tap reads 0.5 wherever it stands, so the output shows the sum of
    // the tap levels. Blocks of one sample let the new shift act on exactly the sample that is
    // checked.
    EXPECT_NEAR (rig.render (Signal (1, 0.5f)).left[0], 0.5f, 1.0e-6f);
}
} // namespace

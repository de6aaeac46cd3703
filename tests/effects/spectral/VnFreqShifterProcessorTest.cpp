/*
 * Sends sines through the frequency shifter and looks for the partials at the sum and the
 * difference of the input and carrier frequencies. Noise and silence then show what the effect
 * keeps or drops when it is prepared again or reset.
 */
#include "effects/spectral/VnFreqShifterProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
using Shifter = VnFreqShifterProcessor;

/** The make-up gain, less what the carriers lose in their smoothing, which runs on every fifth sample. */
double sidebandGain (double carrierHz, double sampleRate)
{
    // This is the response of a one-pole smoother with a coefficient of 0.95, run at a fifth of
    // the sample rate. It is 1 at 0 Hz and falls as the carrier rises: 200 Hz at 48 kHz turns
    // 0.131 radians a step, which leaves 0.365, or 0.438 with the make-up gain.
    const auto angle = juce::MathConstants<double>::twoPi * carrierHz * 5.0 / sampleRate;
    return 1.2 * 0.05 / std::abs (1.0 - std::polar (0.95, angle));
}

TEST (FreqShifter, MovesAPartialUpByTheCarrier)
{
    for (const auto& [knob, carrierHz] : { std::pair (0.5f, std::sqrt (10.0 * 200.0)), { 1.0f, 200.0 } })
    {
        auto rig = makeRig<Shifter> ({ { Shifter::shift, knob } });
        const auto output = rig.render (sine (1000.0, rig.sampleRate, 48000, 1.0f)).left;
        const auto expected = sidebandGain (carrierHz, rig.sampleRate);

        EXPECT_NEAR (partialAmplitude (output, 1000.0 + carrierHz, rig.sampleRate), expected, 0.02 * expected);
        // The other sideband need not vanish, but it must stay below a tenth of the wanted one.
        EXPECT_LT (partialAmplitude (output, 1000.0 - carrierHz, rig.sampleRate), 0.1 * expected);
    }
}

TEST (FreqShifter, FeedbackShiftsAgainAndFullOffsetInvertsTheRight)
{
    const auto input = sine (1000.0, 48000.0, 48000, 0.1f);
    const auto gain = sidebandGain (200.0, 48000.0);

    const auto fedBack = makeRig<Shifter> ({ { Shifter::shift, 1.0f }, { Shifter::feedback, 1.0f } }).render (input);
    // The first pass lifts 1000 Hz to 1200 Hz at 0.1 * gain. Half of that is fed back and shifted
    // once more, so it arrives at 1400 Hz with about 0.1 * 0.438 * 0.5 * 0.438 = 0.0096.
    EXPECT_NEAR (partialAmplitude (fedBack.left, 1400.0, 48000.0), 0.1 * gain * 0.5 * gain, 0.0005);

    auto opposed = makeRig<Shifter> ({ { Shifter::shift, 1.0f }, { Shifter::offset, 1.0f } }).render (input);
    juce::FloatVectorOperations::negate (opposed.right.data(), opposed.right.data(), 48000);
    EXPECT_LT (largestDifference (opposed.left, opposed.right), 0.03 * 0.1 * gain);
}

TEST (FreqShifter, DropsTheFedBackBlockWhenTheHostAnnouncesAnotherLongBlockSize)
{
    const auto renderAfterPreparingFor = [] (int blockSize)
    {
        auto rig = makeRig<Shifter> ({ { Shifter::shift, 0.5f }, { Shifter::feedback, 1.0f } }, 48000.0, 2048);
        rig.render (noise (2048));
        rig.effect->prepareToPlay (rig.sampleRate, blockSize);
        return peak (tail (rig.render (silence (1024)).left, 100));
    };

    // Preparing for the same 2048 samples keeps the fed-back noise, which gives the level to
    // compare with. Only the last 100 of the 1024 silent samples count.
    EXPECT_LT (renderAfterPreparingFor (1024), 0.1 * renderAfterPreparingFor (2048));
}

TEST (FreqShifter, PassesTheInputAtShiftZeroAndAfterAReset)
{
    const auto input = noise (1000);
    auto rig = makeRig<Shifter> ({ { Shifter::shift, 0.0f }, { Shifter::gain, 1.0f }, { Shifter::mix, 0.5f } });
    EXPECT_EQ (rig.render (input), input);

    // The knob has left zero before the reset, yet the next 1000 samples must still come out
    // exactly as they went in.
    rig.set ({ { Shifter::shift, 0.5f } });
    rig.effect->reset();
    EXPECT_EQ (rig.render (input), input);
}
} // namespace

#include "effects/delay/VnReverseDelayProcessor.h"

#include "tests/effects/delay/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using Reverse = VnReverseDelayProcessor;

/** The time takes this long to glide up from 0. */
constexpr auto glideSeconds = 5.0;

/** A faint sample, which restarts the segment after a silence, and a click. */
Signal phraseWithClickAt (const EffectRig& rig, double clickSeconds, double totalSeconds)
{
    auto phrase = impulse (rig.samples (totalSeconds), 0.001f);
    phrase[(size_t) rig.samples (clickSeconds)] = 1.0f;
    return phrase;
}

TEST (ReverseDelay, PhraseComesBackMirroredOneSegmentLater)
{
    const struct
    {
        float timeKnob, sync, offset;
        double bpm, secondsLeft, secondsRight;
    } cases[] { { 0.0f, 0.0f, 0.0f, 120.0, 0.05, 0.05 },
                { 1.0f, 0.0f, 1.0f, 120.0, 1.0, 1.1 },
                { 0.5f, 1.0f, 0.5f, 75.0, 0.4, 0.405 },
                { 1.0f, 1.0f, 1.0f, 40.0, 1.5, 1.5 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Reverse> ({ { Reverse::time, c.timeKnob },
                                       { Reverse::sync, c.sync },
                                       { Reverse::offset, c.offset },
                                       { Reverse::feedback, 0.0f } });
        rig.playHead.bpm = c.bpm;
        rig.settle (glideSeconds);

        const auto click = 0.2 * c.secondsLeft;
        const auto input = phraseWithClickAt (rig, click, 3.0);
        const auto output = rig.render (input);

        // The glide comes to rest up to 0.3 % short, where its steps are too small to change a float.
        const auto tolerance = 2.0 * 0.004 * c.secondsRight;

        EXPECT_NEAR (echoSeconds (rig, withoutDry (output.left, input)), 2.0 * c.secondsLeft - click, tolerance);
        EXPECT_NEAR (echoSeconds (rig, withoutDry (output.right, input)), 2.0 * c.secondsRight - click, tolerance);
    }
}

TEST (ReverseDelay, EchoesFollowTheWindowLevelFeedbackAndHiDamp)
{
    for (const auto& [hiDamp, dampingGain] : { std::pair { 0.0f, 1.0 }, { 1.0f, 300.0 / std::hypot (300.0, 2000.0) } })
    {
        auto rig = makeRig<Reverse> ({ { Reverse::time, 1.0f },
                                       { Reverse::feedback, 0.5f },
                                       { Reverse::hiDamp, hiDamp },
                                       { Reverse::level, 0.8f } });
        rig.settle (glideSeconds);

        // The tone fills the first half of a segment, and comes back under the second lobe of the window.
        auto tone = sine (2000.0, rig.sampleRate, rig.samples (0.49));
        tone.resize ((size_t) rig.samples (3.0));
        const auto output = rig.render (tone).left;
        const auto gainAround = [&] (double seconds) { return echoGain (rig, output, seconds - 0.025) / dampingGain; };

        const auto fullGain = 1.3 * 0.707 * 0.8;
        EXPECT_NEAR (gainAround (1.75), fullGain, 0.01);
        EXPECT_NEAR (gainAround (1.625), fullGain * std::sqrt (0.5), 0.02);
        EXPECT_NEAR (gainAround (2.75), fullGain * 0.97 * 0.5, 0.01);
    }
}

TEST (ReverseDelay, PlaysNothingThatItCapturedBeforeItWasLeft)
{
    const ControlValues controls { { Reverse::time, 1.0f }, { Reverse::feedback, 0.0f }, { Reverse::level, 1.0f } };
    auto rig = makeRig<Reverse> (controls);
    rig.settle (glideSeconds);
    rig.render (sine (2000.0, rig.sampleRate, rig.samples (0.6)));

    // What its slot does when another effect is chosen, and then this one again.
    rig.effect->reset();
    rig.set (controls);

    EXPECT_LT (peak (rig.render (silence (rig.samples (2.0))).left), 1.0e-3f);
}

TEST (ReverseDelay, SegmentRestartsAfterHalfASecondOfSilenceHoweverLong)
{
    constexpr auto sampleRate = 48000.0f;
    constexpr auto segmentLength = 1000;

    const struct
    {
        int blockSize, numBlocks;
        bool restarts;
    } cases[] { { 1000, 24, false }, { 1000, 25, true }, { 8192, 300000, true } };

    for (const auto& c : cases)
    {
        SegmentReverser reverser { sampleRate };

        for (int i = 0; i < segmentLength * 3 / 4; ++i)
            reverser.process (1.0f, segmentLength);

        for (int block = 0; block < c.numBlocks; ++block)
            reverser.watchForSilence (0.0f, c.blockSize);

        reverser.watchForSilence (1.0f, 1);

        // The window is shut at the start of a segment, and wide open at three quarters.
        EXPECT_NEAR (reverser.process (1.0f, segmentLength), c.restarts ? 0.0f : 1.0f, 0.001f);
    }
}
} // namespace

/*
 * Feeds a constant 1 through the random panner, so that the output is the gain of each side. Jumps
 * in that gain show when a new position is taken, and the two gains together show where it lies.
 */
#include "effects/modulation/VnRndPannerProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using RandomPan = VnRndPannerProcessor;

/** The gains of both sides over two seconds, with twenty positions a second. */
StereoSignal renderGains (float range, float smooth, double sampleRate = 48000.0)
{
    auto effect = std::make_unique<RandomPan>();
    // With a fixed seed each render draws the same positions, so the jumping and the gliding
    // versions can be compared sample by sample.
    effect->setSeed (1);

    EffectRig rig (std::move (effect),
                   { { RandomPan::rate, 1.0f }, { RandomPan::range, range }, { RandomPan::smooth, smooth } },
                   sampleRate, 70);

    // The extra 20 ms take in the fortieth jump, which falls at 2 s.
    return rig.render (Signal ((size_t) rig.samples (2.02), 1.0f));
}

std::vector<int> findJumps (const Signal& gains, float threshold = 0.0f)
{
    std::vector<int> jumps;

    // At threshold 0 any change counts, which works only while the gain is constant between jumps.
    for (size_t i = 1; i < gains.size(); ++i)
        if (std::abs (gains[i] - gains[i - 1]) > threshold)
            jumps.push_back ((int) i);

    return jumps;
}

TEST (RandomPan, RateSetBeforePreparationHoldsInHertz)
{
    for (const auto sampleRate : { 22050.0, 48000.0, 96000.0 })
        EXPECT_EQ (findJumps (renderGains (1.0f, 0.0f, sampleRate).left).size(), 40u) << sampleRate;
}

TEST (RandomPan, PositionsFillTheRangeAtEqualPower)
{
    for (const auto& [knob, range] : { std::pair (0.0f, 0.1), { 1.0f, 1.0 } })
    {
        const auto gains = renderGains (knob, 0.0f);
        auto widest = 0.0;

        // The pan law's square root is a polygon, which these lines undo.
        const auto shareOf = [] (float gain)
        {
            // frexp gives a mantissa from 0.5 to 1, doubled here to 1 to 2. A gain of 0.75 has
            // mantissa 1.5 and exponent 0, so the share is (4 * 1.5 - 4) / 4 = 0.5, the centre.
            auto exponent = 0;
            const auto mantissa = 2.0 * std::frexp (gain, &exponent);
            return std::ldexp (mantissa < 1.5 ? 2.0 * mantissa - 1.0 : 4.0 * mantissa - 4.0, 2 * exponent - 2);
        };

        for (const auto i : findJumps (gains.left))
        {
            const auto position = shareOf (gains.right[(size_t) i]);
            EXPECT_NEAR (shareOf (gains.left[(size_t) i]), 1.0 - position, 1.0e-6);
            widest = std::max (widest, std::abs (position - 0.5));
        }

        EXPECT_LE (widest, 0.5 * range);
        // The draws must also come near the ends, or a range that is too narrow would pass.
        EXPECT_GT (widest, 0.4 * range);
    }
}

TEST (RandomPan, SmoothTurnsEachJumpIntoAGlide)
{
    const auto jumping = renderGains (1.0f, 0.0f).left;
    const auto start = (size_t) findJumps (jumping).front();

    for (const auto smooth : { 0.5f, 1.0f })
    {
        const auto gliding = renderGains (1.0f, smooth).left;
        // Positions last 2400 samples, and the time constant is a third of that at Smooth 1.
        const auto timeConstantSamples = smooth * 2400.0 / 3.0;
        // The share still to go 700 samples after the jump, well before the next one: 0.174 at
        // Smooth 0.5 and 0.417 at 1.
        const auto shareToGo = (gliding[start + 700] - jumping[start]) / (jumping[0] - jumping[start]);

        EXPECT_NEAR (shareToGo, std::exp (-700.0 / timeConstantSamples), 0.001);
        EXPECT_TRUE (findJumps (gliding, 0.005f).empty());
    }
}

TEST (RandomPan, TwoInstancesMoveIndependently)
{
    // No seed is set here, so each instance must start with a sequence of its own.
    const auto render = [] { return makeRig<RandomPan> ({ { RandomPan::rate, 1.0f } }).render (Signal (9600, 1.0f)); };

    EXPECT_FALSE (render() == render());
}
} // namespace

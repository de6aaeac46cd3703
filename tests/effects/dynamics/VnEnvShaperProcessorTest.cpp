/*
 * Compares the effect with a model of two one-pole followers of different speeds. The gap between
 * them, scaled by the knobs, is added to a gain of 1, and a tanh limits the result.
 */
#include "effects/dynamics/VnEnvShaperProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Shaper = VnEnvShaperProcessor;

TEST (EnvShaper, WithBothKnobsAtZeroOnlyClipsSoftly)
{
    const Signal input { 0.1f, -0.5f, 1.0f, 2.0f, -1.0e3f, 1.0e12f };
    const auto output = makeRig<Shaper> ({}).render (input).left;

    for (size_t i = 0; i < input.size(); ++i)
        EXPECT_NEAR (output[i], std::tanh (input[i]), 0.003);
}

TEST (EnvShaper, AttackScalesAnOnsetByTheGapBetweenTheFollowers)
{
    // The followers climb towards 0.2, the sum of the channels.
    const auto climb = [] (double exponent) { return 0.2 * (1.0 - std::pow (1.0 - std::pow (10.0, exponent), 100)); };

    for (const auto& [cut, gap] :
         { std::pair (0.0f, climb (-1.5) - climb (-4.0)), { 1.0f, climb (-3.975) - climb (-1.5) } })
    {
        auto rig = makeRig<Shaper> ({ { Shaper::attack, 1.0f }, { Shaper::cutAttack, cut } });
        EXPECT_NEAR (rig.render (Signal (100, 0.1f)).right.back(), std::tanh (0.1 * (1.0 + gap)), 2.0e-4);
    }
}

TEST (EnvShaper, SustainScalesATailByTheGapBetweenTheFollowers)
{
    // The note leaves the followers at 0.8, and the tail is too quiet to hold them up.
    const auto fall = [] (double exponent) { return 0.8 * std::pow (1.0 - std::pow (10.0, exponent), 2000); };

    for (const auto& [cut, gap] :
         { std::pair (0.0f, fall (-4.5) - fall (-3.15)), { 1.0f, fall (-3.42) - fall (-4.5) } })
    {
        auto rig = makeRig<Shaper> ({ { Shaper::sustain, 1.0f }, { Shaper::cutSustain, cut } });
        // This output is dropped; the render only charges the followers to 2 * 0.4.
        rig.render (Signal (2000, 0.4f));
        EXPECT_NEAR (rig.render (Signal (2000, 0.01f)).left.back() / 0.01, 1.0 + gap, 0.01);
    }
}
} // namespace

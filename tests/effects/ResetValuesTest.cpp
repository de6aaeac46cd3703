/*
 * Compares a rig that was turned, played, reset and settled with one left at its initial values;
 * both must give the same output for the same noise.
 */
#include "effects/EffectControls.h"
#include "effects/EffectList.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
TEST (ResetValues, DistortionsAndDynamicsSettleBackToTheirFirstSound)
{
    ControlValues allTurned;

    // Knob 5 goes to the top: it is OverDrive's volume, which a reset leaves alone.
    for (int index = 0; index < EffectControls::numControls; ++index)
        allTurned.emplace_back (index, index == EffectControls::numKnobs - 1 ? 1.0f : 0.7f);

    for (const auto type : { EffectType::clipper, EffectType::lofi, EffectType::overDrive, EffectType::compressor,
                             EffectType::envShaper, EffectType::gate })
    {
        const auto& entry = effectList[type];
        const auto input = noise (4800, 0.9f);
        // No controls are passed to the fresh rig, so it shows the values that a reset should
        // return to.
        EffectRig fresh (entry.create(), {}, 48000.0, 64), used (entry.create(), allTurned, 48000.0, 64);

        used.render (input);
        used.effect->reset();
        // Gives the ramps time to arrive before the comparison.
        used.settle();

        EXPECT_LT (largestDifference (used.render (input).left, fresh.render (input).left), 1.0e-6f) << entry.name;
    }
}
} // namespace

/*
 * Moves the controls of one instance away from their defaults and resets it, sets a second
 * instance to the expected values, and requires both to render the same output.
 */
#include "effects/EffectControls.h"
#include "effects/EffectList.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
TEST (ModulationEffects, ResetGoesBackToEachEffectsOwnSettings)
{
    const struct
    {
        EffectType::Index type;
        // Each value belongs to the control whose index is its place in the array. For the ring
        // modulator, the two values of 0.8 are those that the loop sets, so they show that reset
        // leaves these controls alone.
        std::array<float, EffectControls::numKnobs + 1> knobsAndWidth;
    } cases[] { { EffectType::chorus, { 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f } },
                { EffectType::flanger, { 0.3f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f } },
                { EffectType::phaser, { 0.3f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f } },
                { EffectType::combFilter, { 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f } },
                { EffectType::tremoloPan, { 0.3f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f } },
                { EffectType::ringMod, { 0.8f, 0.8f, 0.0f, 0.5f, 0.0f, 0.0f } }, // the carrier is left as it is
                { EffectType::formant, { 0.3f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f } } };

    for (const auto& c : cases)
    {
        EffectRig wasReset (effectList[c.type].create(), {}, 48000.0, 64);
        EffectRig wasSet (effectList[c.type].create(), {}, 48000.0, 64);

        for (size_t i = 0; i < c.knobsAndWidth.size(); ++i)
        {
            // The button is flipped, since 0.8 might read as the same state as its default.
            wasReset.set ({ { (int) i, i == EffectControls::button1 ? 1.0f - c.knobsAndWidth[i] : 0.8f } });
            wasSet.set ({ { (int) i, c.knobsAndWidth[i] } });
        }

        wasReset.effect->reset();
        wasReset.settle();
        wasSet.settle();

        // An exact match needs both effects to have run equally long and to receive the same
        // noise.
        EXPECT_TRUE (wasReset.render (noise (9600)) == wasSet.render (noise (9600))) << effectList[c.type].name;
    }
}
} // namespace

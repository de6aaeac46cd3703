#include "effects/modulation/VnVowelProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Formant = VnVowelProcessor;

/** The level at a frequency, without the make-up gain. A formant stands so far above the other two bands' skirts that
    at its centre this is its own gain.
*/
double levelDbAt (EffectRig& rig, double hz)
{
    const auto output = rig.render (sine (hz, rig.sampleRate, rig.samples (0.2), 1.0f)).left;
    return decibels (partialAmplitude (tail (output, rig.samples (0.1)), hz, rig.sampleRate) / 3.0);
}

TEST (Formant, VowelKnobPicksTheFormants)
{
    const struct
    {
        float knob;
        double hz, levelDb;
    } cases[] { { 0.24f, 375.0, -3.0 }, { 0.25f, 530.0, -2.0 }, { 0.5f, 700.0, -1.0 },  { 0.5f, 1200.0, -5.0 },
                { 0.99f, 350.0, -3.0 }, { 1.0f, 500.0, -1.0 },  { 1.0f, 1200.0, -10.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Formant> ({ { Formant::vowel, c.knob } });
        EXPECT_NEAR (levelDbAt (rig, c.hz), c.levelDb, 0.4) << c.hz;
    }
}

TEST (Formant, ModStepsThroughTheVowelsAndWidthOpposesTheChannels)
{
    // A depth of an eighth moves two vowels on, from "i" to "a", at the top of the 0.05 Hz sweep.
    const auto mod = (float) (std::log (1.0 + 19.0 / 8.0) / std::log (20.0));
    auto rig = makeRig<Formant> ({ { Formant::rate, 0.0f }, { Formant::mod, mod }, { Formant::width, 1.0f } });
    rig.settle (9.8);

    EXPECT_NEAR (levelDbAt (rig, 700.0), -1.0, 0.4);

    const auto right = rig.render (sine (375.0, rig.sampleRate, 9600, 1.0f)).right;
    EXPECT_NEAR (decibels (peak (tail (right, 4800)) / 3.0), -3.0, 0.4);
}

TEST (Formant, BandsArriveWhenARateChangeCutsTheirGlideShort)
{
    auto rig = makeRig<Formant> ({ { Formant::vowel, 0.5f } }, 96000.0);
    rig.effect->prepareToPlay (44100.0, rig.blockSize);
    rig.render (silence (3 * rig.blockSize));
    rig.effect->prepareToPlay (rig.sampleRate, rig.blockSize);

    EXPECT_NEAR (levelDbAt (rig, 700.0), -1.0, 0.4);
}
} // namespace

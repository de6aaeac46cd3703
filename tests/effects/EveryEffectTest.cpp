/*
 * Puts each effect in effectList through the same four checks: bounded output without heap use, a
 * response to just the controls it shows, one settled sound whether values or preparation come
 * first, and no old echoes after a reset. The test parameter is an index into the list, from which
 * the fixture builds a new rig and the traits that decide what a check expects. A rig keeps its
 * effect's state between renders, so comparisons use separate rigs, while the first check carries
 * one rig through all its rounds.
 */
#include "effects/EffectControls.h"
#include "effects/EffectList.h"
#include "effects/modulation/VnRndPannerProcessor.h"

#include "tests/effects/EffectRig.h"
#include "tests/support/AllocationCount.h"

#include <gtest/gtest.h>

namespace
{
using namespace EffectControls;

/** What the sweep reads of an effect's row in the list, which the editor reads too. */
struct Traits
{
    explicit Traits (const EffectListEntry& entry) : row (entry) {}

    // Does not check its range: the caller must first make sure that the control lies from 0 to
    // numControls - 1.
    bool isShown (int control) const
    {
        return control < numKnobs ? row.knobs[(size_t) control].isShown()
                                  : row.buttons[(size_t) (control - button1)].isShown();
    }

    bool isDelay() const { return row.kind == EffectListEntry::Kind::delay; }

    // Refers to the list's own entry without a copy, so the entry must outlive this object.
    const EffectListEntry& row;
};

ControlValues allControls (float knobs, float buttons)
{
    ControlValues controls;

    for (int control = 0; control < numControls; ++control)
        controls.emplace_back (control, control < numKnobs ? knobs : buttons);

    return controls;
}

/** Four bursts of noise a second, each dying away into a pause: something for every kind of effect to work on. */
StereoSignal drums (double sampleRate, double seconds)
{
    const auto numSamples = juce::roundToInt (sampleRate * seconds);
    StereoSignal signal { noise (numSamples, 1.0f, 1), noise (numSamples, 1.0f, 2) };

    // The remainder restarts the envelope at 1 every quarter of a second. After 0.1 s the gain is
    // exp (-6), about 0.0025, and just before the next burst it is exp (-15), about 3e-7.
    for (auto* channel : { &signal.left, &signal.right })
        for (size_t i = 0; i < channel->size(); ++i)
            (*channel)[i] *= std::exp (-60.0f * std::fmod ((float) ((double) i / sampleRate), 0.25f));

    return signal;
}

struct EveryEffect : testing::TestWithParam<int>
{
    // Hides the free makeRig template inside the tests, since the type of effect is known only
    // from the parameter.
    EffectRig makeRig (const ControlValues& controls, double sampleRate = 48000.0, int blockSize = 64) const
    {
        auto effect = effectList[(size_t) GetParam()].create();

        // A fixed seed makes two rigs play the same random movement; otherwise a hidden control
        // would seem to change the output when renders are compared.
        if (auto* randomPan = dynamic_cast<VnRndPannerProcessor*> (effect.get()))
            randomPan->setSeed (1);

        return { std::move (effect), controls, sampleRate, blockSize };
    }

    const Traits traits { effectList[(size_t) GetParam()] };
};

TEST_P (EveryEffect, StaysBoundedAndOffTheHeapAtExtremeRatesBlocksAndKnobs)
{
    const std::pair<double, int> formats[] { { 8000.0, 1 },    { 8000.0, 8192 }, { 22050.0, 37 },
                                             { 44100.0, 512 }, { 96000.0, 3 },   { 192000.0, 8192 } };
    // Seeded with the effect's index, so a failing combination of knobs comes up again on the next
    // run.
    juce::Random random (GetParam());

    // Debug builds count the buffers that the rig wraps around each block, in a counter made on first use.
    const juce::AudioBuffer<float> madeBeforeCounting;

    for (const auto& [sampleRate, blockSize] : formats)
    {
        auto rig = makeRig ({}, sampleRate, blockSize);
        const auto input = drums (sampleRate, 0.5);

        for (int round = 0; round < 8; ++round)
        {
            // Round 0 has the knobs at the top, round 1 has them at the bottom, and from round 2
            // each control, buttons included, jumps to a random end.
            auto controls = allControls (round == 0 ? 1.0f : 0.0f, 0.0f);

            if (round >= 2)
                for (auto& control : controls)
                    control.second = random.nextBool() ? 1.0f : 0.0f;

            // The copy is made out here so that its allocation is not counted; play() then only
            // moves the signal in and out.
            auto output = input;
            const auto play = [&]
            {
                // A reset in mid-run must stay off the heap too, and the controls are set again
                // after it.
                if (round == 4)
                    rig.effect->reset();

                rig.set (controls);
                output = rig.render (std::move (output));
            };

            ASSERT_EQ (countAllocations (play), 0);
            ASSERT_LT (std::max (peak (output.left), peak (output.right)), 40.0f)
                << "round " << round << " at " << sampleRate << " Hz in blocks of " << blockSize;
        }
    }
}

TEST_P (EveryEffect, AnswersToEveryControlThatItShowsAndToNoOther)
{
    const auto input = drums (48000.0, 1.5);
    const auto base = allControls (0.5f, 1.0f);
    const auto reference = makeRig (base).render (input);

    for (int control = -1; control <= numControls; ++control)
    {
        auto controls = base;
        // The rig sets the pairs in order, so this later one wins over the base value: a knob goes
        // from 0.5 to 0.8, a button from 1 to 0. The loop also tries -1 and numControls, which lie
        // outside the range and must change nothing.
        controls.emplace_back (control, control < numKnobs ? 0.8f : 0.0f);

        const auto output = makeRig (controls).render (input);
        const auto change = std::max (largestDifference (output.left, reference.left),
                                      largestDifference (output.right, reference.right));

        if (juce::isPositiveAndBelow (control, numControls) && traits.isShown (control))
            EXPECT_GT (change, 0.002f) << "control " << control << " is dead";
        else
            EXPECT_EQ (change, 0.0f) << "control " << control << " is hidden";
    }
}

/** The level of a channel's lows, of all of it, and of its highs. */
std::array<double, 3> levelsDb (const Signal& signal)
{
    Signal lows (signal.size()), highs (signal.size());

    for (size_t i = 1; i < signal.size(); ++i)
    {
        // A one-pole low-pass, whose corner at 48 kHz lies near 0.02 * 48000 / (2 * pi), about 150
        // Hz. The highs are the difference between neighbouring samples.
        lows[i] = lows[i - 1] + 0.02f * (signal[i] - lows[i - 1]);
        highs[i] = signal[i] - signal[i - 1];
    }

    return { decibels (rms (lows)), decibels (rms (signal)), decibels (rms (highs)) };
}

TEST_P (EveryEffect, SettlesOnTheSameSoundWhetherValuesOrPreparationComeFirst)
{
    const auto controls = allControls (0.6f, 1.0f);

    for (const auto sampleRate : { 48000.0, 96000.0 })
    {
        const auto input = drums (sampleRate, 3.0);

        // The echoes are judged apart from the dry signal, which would mask them.
        const auto settledSound = [&] (EffectRig& rig)
        {
            rig.settle (6.0);
            auto output = rig.render (input);

            if (traits.isDelay())
            {
                juce::FloatVectorOperations::subtract (output.left.data(), input.left.data(), input.left.size());
                juce::FloatVectorOperations::subtract (output.right.data(), input.right.data(), input.right.size());
            }

            return std::array { levelsDb (output.left), levelsDb (output.right) };
        };

        // One rig has its values before it is prepared, the other is prepared at its defaults and
        // has to ramp to them.
        auto valuesFirst = makeRig (controls, sampleRate);
        auto preparedFirst = makeRig ({}, sampleRate);
        preparedFirst.set (controls);

        // Levels and not samples, since a carrier's phase remembers how its frequency was reached.
        const auto expected = settledSound (preparedFirst), actual = settledSound (valuesFirst);

        for (const size_t channel : { 0u, 1u })
            for (const size_t band : { 0u, 1u, 2u })
                EXPECT_NEAR (actual[channel][band], expected[channel][band], 1.0) << sampleRate << " Hz, band " << band;
    }
}

TEST_P (EveryEffect, ComesBackFromAResetWithoutItsOldEchoes)
{
    auto controls = allControls (0.5f, 0.0f);
    // Replaces the 0.5 that the line above gave control 0, as the last value set wins.
    controls.emplace_back (0, 1.0f);

    // In a delay, the burst is by then half-way along the line on its second round.
    const auto whatRemains = [&] (bool isReset)
    {
        auto rig = makeRig (controls);
        rig.settle (8.0);
        rig.render (noise (rig.samples (0.1)));
        rig.settle (1.35);

        if (isReset)
            rig.effect->reset();

        // Done with or without a reset, so that the two runs differ in nothing else.
        rig.set (controls);
        const auto output = rig.render (silence (rig.samples (3.0)));
        return std::max (peak (output.left), peak (output.right));
    };

    if (traits.isDelay())
    {
        // The echo has to be there without a reset, or its absence after one would prove nothing.
        EXPECT_GT (whatRemains (false), 0.02f);
        EXPECT_LT (whatRemains (true), 1.0e-5f);
    }
    else
    {
        EXPECT_LE (whatRemains (true), whatRemains (false) + 1.0e-6f);
    }
}

INSTANTIATE_TEST_SUITE_P (, EveryEffect, testing::Range (0, (int) EffectType::count),
                          [] (const auto& type)
                          {
                              // GoogleTest allows only letters, digits and underscores in these
                              // names, so the separators go.
                              const juce::String name (effectList[(size_t) type.param].name);
                              return name.removeCharacters (" /-").toStdString();
                          });
} // namespace

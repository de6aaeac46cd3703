#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto delay = ProcessorRig::typeValue (EffectType::delay);
constexpr auto chorus = ProcessorRig::typeValue (EffectType::chorus);

/** A Delay in the master slot with an impulse on its way through the line. */
struct EffectSlot : testing::Test
{
    EffectSlot()
    {
        rig.settle();
        rig.render (impulse (1024));
    }

    float echoLevel() { return peak (rig.render (silence (24000)).left); }

    ProcessorRig rig { { { "masterfx_type", delay } } };
};

TEST_F (EffectSlot, KeepsItsEffectWhileTheTypeKeepsItsIntegerPart)
{
    rig.set ({ { "masterfx_type", 1.3f / 28.0f } });
    EXPECT_GT (echoLevel(), 0.05f);
}

TEST_F (EffectSlot, ClearsEveryEffectThatWasLeftBetweenTwoBlocksEvenWhileOff)
{
    rig.set ({ { "masterfx_onoff", 0.0f }, { "masterfx_type", chorus }, { "masterfx_type", 1.0f } });
    rig.render (silence (64));
    rig.set ({ { "masterfx_onoff", 1.0f }, { "masterfx_type", delay } });
    EXPECT_EQ (echoLevel(), 0.0f);
}

TEST_F (EffectSlot, ClearsAnEffectThatIsChosenAgainAtOnceButKeepsItsNewControls)
{
    rig.set ({ { "masterfx_type", chorus }, { "masterfx_type", delay }, { "masterfx_knob1", 1.0f } });
    EXPECT_EQ (echoLevel(), 0.0f);

    rig.settle();
    const auto output = rig.render (impulse (60000)).left;
    EXPECT_NEAR (1000 + peakIndex (tail (output, 59000)), 220 + 48000, 30);
}

TEST_F (EffectSlot, PassesItsSignalWhileOffAndOnASpareType)
{
    ProcessorRig empty;
    empty.settle();
    const auto input = noise (4800);
    const auto expected = empty.render (input).left;

    for (const auto& settings : { ProcessorRig::Settings { { "masterfx_onoff", 0.0f } },
                                  { { "masterfx_onoff", 1.0f }, { "masterfx_type", 26.0f / 28.0f } } })
    {
        rig.set (settings);
        rig.render (silence (1024));
        EXPECT_LT (largestDifference (rig.render (input).left, expected), 1.0e-3f);
    }
}

TEST (BandStrip, RunsItsSlotsInTheOrderOfTheCode)
{
    const auto renderWith = [] (const char* delaySlot, const char* chorusSlot, int code)
    {
        Kestrune_BandSignalProcessor strip (1);
        const auto& definitions = ParamDefinitionTable::get();
        strip.parameterChanged (definitions.indexOf (delaySlot), EffectType::delay);
        strip.parameterChanged (definitions.indexOf (chorusSlot), EffectType::chorus);
        strip.setSlotOrder (code);
        strip.prepareToPlay (48000.0, 512);

        juce::MidiBuffer midi;
        return renderInBlocks (noise (24576), 512, [&] (auto& block) { strip.process (block, midi, 512); });
    };

    const auto delayFirst = renderWith ("midband_fxslot1", "midband_fxslot2", 12345);
    EXPECT_EQ (renderWith ("midband_fxslot5", "midband_fxslot3", 54321), delayFirst);
    EXPECT_EQ (renderWith ("midband_fxslot1", "midband_fxslot2", 10920), delayFirst);
    EXPECT_FALSE (renderWith ("midband_fxslot1", "midband_fxslot2", 21345) == delayFirst);
}
} // namespace

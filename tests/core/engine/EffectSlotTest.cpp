#include "core/engine/Kestrune_FxSlotProcessor.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

#include <thread>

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

TEST (EffectSlotTypeSwitch, PlaysNoBlockOfANewEffectOverWhatTheOldOneLeftWhileAnotherThreadSwitches)
{
    // A Delay fills its whole line with noise and then plays silence for longer than its delay, so that it plays
    // silence while its line still holds noise where PingPong, which shares the store, reads. PingPong after Delay's
    // reset hears only silence, too. So every block is silent, unless one plays PingPong before Delay is reset.
    constexpr double rate = 8000.0;
    constexpr int blockSize = 64, numTrials = 6000;
    const auto slotAddress = SlotAddress::master();
    Kestrune_FxSlotProcessor slot (slotAddress);
    slot.prepareToPlay (rate, blockSize);

    const auto choose = [&] (int type) { slot.parameterChanged (slotAddress.typeIndex(), (float) type); };
    const auto fill = noise ((int) (4.1 * rate), 1.0f);
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    const auto play = [&] (const float* input)
    {
        for (const auto channel : { 0, 1 })
            if (input != nullptr)
                block.copyFrom (channel, 0, input, blockSize);
            else
                block.clear (channel, 0, blockSize);

        slot.process (block, midi, blockSize);
        return std::max (block.getMagnitude (0, 0, blockSize), block.getMagnitude (1, 0, blockSize));
    };

    std::atomic<int> switchDue { -1 }, switched { -1 };
    std::thread switcher (
        [&]
        {
            for (int trial = 0; trial < numTrials; ++trial)
            {
                // Spinning, to answer within a block.
                while (switchDue.load() != trial)
                {
                }

                choose (EffectType::pingPong);
                switched = trial;
            }
        });

    // Far below the noise that PingPong would read, far above what Delay's filters still ring with.
    constexpr float loud = 1.0e-3f;
    int numLoudBlocks = 0;

    for (int trial = 0; trial < numTrials; ++trial)
    {
        choose (EffectType::delay);
        slot.parameterChanged (slotAddress.controlIndex (0), 0.0f); // the shortest delay
        slot.parameterChanged (slotAddress.controlIndex (1), 0.0f); // no feedback
        slot.parameterChanged (slotAddress.controlIndex (4), 1.0f); // the loudest echo

        for (size_t start = 0; start + blockSize <= fill.size(); start += blockSize)
            play (fill.data() + start);

        for (int i = 0; i < (int) (0.25 * rate) / blockSize; ++i)
            play (nullptr);

        // The switch comes at another point of the block each time.
        switchDue = trial;

        for (volatile int wait = 0; wait < trial % 800; wait = wait + 1)
        {
        }

        for (int i = 0; i < 4; ++i)
            numLoudBlocks += play (nullptr) > loud ? 1 : 0;

        while (switched.load() != trial)
            std::this_thread::yield();

        numLoudBlocks += play (nullptr) > loud ? 1 : 0;
    }

    switcher.join();
    EXPECT_EQ (numLoudBlocks, 0);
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

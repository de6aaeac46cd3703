#include "core/engine/SlotTypeChoice.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
/** Every slot in use, with the effects that take the most memory among them. */
ProcessorRig::Settings busySettings()
{
    constexpr std::array types { EffectType::multiTapDelay, EffectType::pingPong, EffectType::reverseDelay,
                                 EffectType::delay,         EffectType::reverb,   EffectType::pitchShifter,
                                 EffectType::chorus,        EffectType::envDelay, EffectType::freqShifter,
                                 EffectType::combFilter,    EffectType::formant,  EffectType::phaser,
                                 EffectType::flanger,       EffectType::ringMod,  EffectType::gate,
                                 EffectType::multiTapDelay };
    ProcessorRig::Settings settings;

    for (size_t i = 0; i < SlotAddress::all.size(); ++i)
        settings.emplace_back (parameterId (SlotAddress::all[i].typeIndex()), ProcessorRig::typeValue (types[i]));

    return settings;
}

/** A new instance given the busy settings, as a project gives them. An instance whose engine has been made anew after
    a failure must sound exactly like it.
*/
ProcessorRig newInstance (double rate, int blockSize)
{
    ProcessorRig source (busySettings());
    return ProcessorRig::givenState (source.save(), rate, blockSize);
}

/** The sound of a rig that has been through something, and of a fresh one, for the same input. */
StereoSignal play (ProcessorRig& rig, int numSamples)
{
    return rig.render (noise (numSamples, 0.25f, 7));
}

/** What a rig plays in its first quarter of a second at 96 kHz. */
StereoSignal firstQuarterSecondAt96kHz (ProcessorRig& rig)
{
    return play (rig, 24000);
}

/** Runs `step` on a new busy rig once for each allocation that it makes, failing that one, and hands the rig on. */
template <typename Step, typename Check>
void failEachAllocationOf (double rate, int blockSize, Step&& step, Check&& check, int stride = 1)
{
    int numAllocations = 0;
    {
        ProcessorRig rig (busySettings(), rate, blockSize);
        numAllocations = countAllocations ([&] { step (rig); });
    }
    ASSERT_GT (numAllocations, 0);

    for (int n = 0; n < numAllocations; n += stride)
    {
        ProcessorRig rig (busySettings(), rate, blockSize);
        ASSERT_TRUE (failAllocationAfter (n, [&] { ASSERT_NO_THROW (step (rig)); })) << "allocation " << n;
        check (rig, n);

        if (testing::Test::HasFailure())
            return;
    }
}

TEST (Preparation, ThatFailedIsDoneAgainInFullAndHoldsTheBlocksItAnnounces)
{
    auto fresh = newInstance (48000.0, 4096);
    const auto expected = play (fresh, 24000);

    failEachAllocationOf (
        48000.0, 512, [] (ProcessorRig& rig) { rig.processor.prepareToPlay (48000.0, 4096); },
        [&] (ProcessorRig& rig, int n)
        {
            rig.processor.prepareToPlay (48000.0, 4096);
            ASSERT_EQ (renderInBlocks (noise (24000, 0.25f, 7), 4096,
                                       [&] (auto& block)
                                       {
                                           juce::MidiBuffer midi;
                                           rig.processor.processBlock (block, midi);
                                       }),
                       expected)
                << "allocation " << n;
        },
        7);
}

TEST (Preparation, OfABlockLongerThanAnnouncedPassesItThroughWhenMemoryRunsOut)
{
    auto fresh = newInstance (96000.0, 512);
    const auto expected = firstQuarterSecondAt96kHz (fresh);
    const auto input = noise (4096, 0.25f, 3);
    juce::AudioBuffer<float> block (2, 4096);
    juce::MidiBuffer midi;

    failEachAllocationOf (
        48000.0, 512,
        [&] (ProcessorRig& rig)
        {
            for (const auto channel : { 0, 1 })
                block.copyFrom (channel, 0, input.data(), 4096);

            rig.processor.processBlock (block, midi);
        },
        [&] (ProcessorRig& rig, int n)
        {
            ASSERT_EQ (Signal (block.getReadPointer (0), block.getReadPointer (0) + 4096), input);
            EXPECT_EQ (rig.render (noise (2048)), StereoSignal (noise (2048))) << "until the next preparation";
            rig.processor.prepareToPlay (96000.0, 512);
            ASSERT_EQ (firstQuarterSecondAt96kHz (rig), expected) << "allocation " << n;
        },
        5);
}

TEST (Preparation, AfterOneThatFailedSurvivesARateOf0AndSoundsLikeANewInstanceAtTheNextRate)
{
    auto fresh = newInstance (96000.0, 512);
    const auto expected = firstQuarterSecondAt96kHz (fresh);

    failEachAllocationOf (
        48000.0, 512, [] (ProcessorRig& rig) { rig.processor.prepareToPlay (192000.0, 512); },
        [&] (ProcessorRig& rig, int n)
        {
            rig.processor.prepareToPlay (0.0, 512);
            const auto output = rig.render (silence (4096));
            EXPECT_TRUE (std::isfinite (peak (output.left)) && std::isfinite (peak (output.right)));

            rig.processor.prepareToPlay (96000.0, 512);
            ASSERT_EQ (firstQuarterSecondAt96kHz (rig), expected) << "allocation " << n;
        },
        3);
}

/** Fills a Delay's lines with loud noise, lets the band limiters' look-ahead empty, prepares again at the same rate,
    and lets PingPong take the slot, whose lines lie where the Delay's did.
*/
float pingPongAfterDelayAt (double rate)
{
    ProcessorRig rig ({ { "masterfx_type", ProcessorRig::typeValue (EffectType::delay) } }, rate, 512);
    rig.render (noise (rig.samples (4.5), 1.0f));
    rig.render (silence (rig.samples (0.1)));
    rig.processor.prepareToPlay (rate, 512);
    rig.set ({ { "masterfx_type", ProcessorRig::typeValue (EffectType::pingPong) } });
    const auto output = rig.render (silence (rig.samples (5.0)));
    return std::max (peak (output.left), peak (output.right));
}

TEST (Preparation, AtTheSameRateAgainLeavesNothingBehindEvenWhereNoFloatHoldsTheRate)
{
    // A pull-down rate of film work, which reaches a VST3 plug-in as a double.
    constexpr double pullDownRate = 44100.0 / 1.001;
    ASSERT_NE ((double) (float) pullDownRate, pullDownRate);

    for (const auto rate : { 44100.0, pullDownRate })
        EXPECT_LT (pingPongAfterDelayAt (rate), 1.0e-6f) << rate;
}

TEST (SlotTypeChoice, NeverShowsABlockAnotherEffectBeforeTheOneThatItPlayedIsReset)
{
    // What a block reads must pair the type with every effect left on the way to it.
    SlotTypeChoice choice;
    constexpr int numSwitches = 2000000;
    std::atomic<bool> done { false };

    std::thread switcher (
        [&]
        {
            for (int i = 0; i < numSwitches; ++i)
                choice.choose (i % 2 == 0 ? EffectType::delay : EffectType::pingPong);

            done = true;
        });

    int played = EffectType::none, numWrong = 0;

    while (! done)
    {
        const auto block = choice.takeForBlock();

        if (block.type != played && (block.leftTypes & SlotTypeChoice::bitOf (played)) == 0)
            ++numWrong;

        played = block.type;
    }

    switcher.join();
    EXPECT_EQ (numWrong, 0);
}
} // namespace

/*
 * Checks the processor from outside: its state when new, its output for unusual input layouts and
 * block lengths, and what automation costs the audio thread. The signal tests compare a render
 * with a second rig or with the input itself, sample for sample. The cost tests run their work
 * inside countAllocations or countLocks and expect zero, then count something that must come out
 * above zero, so that a dead counter cannot pass. The last test makes an allocation fail instead
 * of counting it.
 */
#include "tests/core/LockCount.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
TEST (Processor, StartsWithNoTimerRunningAndNothingToUndo)
{
    KestruneAudioProcessor processor;

    for (int timerId = 0; timerId <= 4; ++timerId)
        EXPECT_FALSE (processor.isTimerRunning (timerId));

    processor.undo();
    EXPECT_EQ (processor.getParameterValues(), ParamDefinitionTable::get().getDefaultValues());
}

TEST (Processor, CopiesAMonoInputAndIgnoresWhatLiesInUnusedChannels)
{
    // Both channels carry noise, so a layout that wrongly reads an unused channel changes the
    // output: with the input disabled, even the first must not be heard.
    const auto input = noise (4800), rubbish = noise (4800, 1.0f, 2);
    const auto renderWithInputs = [&] (const juce::AudioChannelSet& inputs)
    {
        ProcessorRig rig;
        EXPECT_TRUE (rig.processor.setChannelLayoutOfBus (true, 0, inputs));
        return rig.render ({ input, rubbish });
    };

    EXPECT_EQ (renderWithInputs (juce::AudioChannelSet::mono()), ProcessorRig().render (input));
    EXPECT_EQ (renderWithInputs (juce::AudioChannelSet::disabled()), StereoSignal (silence (4800)));
}

TEST (Processor, KeepsAMonoInputInTheCentreWhileTheHostBypassesIt)
{
    KestruneAudioProcessor processor;
    ASSERT_TRUE (processor.setChannelLayoutOfBus (true, 0, juce::AudioChannelSet::mono()));

    juce::MidiBuffer midi;
    const auto bypass = [&] (auto& block) { processor.processBlockBypassed (block, midi); };
    // The noise is on the left only. A bypass that handed both channels on unchanged would leave
    // the right one silent and fail here.
    EXPECT_EQ (renderInBlocks ({ noise (64), silence (64) }, 64, bypass), StereoSignal (noise (64)));
}

TEST (Processor, TakesEmptyBlocksAndBlocksLongerThanAnnounced)
{
    const ProcessorRig::Settings settings { { "midband_fxslot1", ProcessorRig::typeValue (EffectType::chorus) } };
    ProcessorRig announced (settings, 48000.0, 5000), surprised (settings, 48000.0, 64);
    juce::MidiBuffer midi;
    juce::AudioBuffer<float> empty (2, 0);
    // Only this rig gets the empty block, so the comparison below also shows that it leaves no
    // trace in later output. The 10000 samples then come as two blocks of 5000, each about 78
    // times the announced 64.
    surprised.processor.processBlock (empty, midi);

    const auto input = noise (10000);
    EXPECT_EQ (renderInBlocks (input, 5000, [&] (auto& block) { surprised.processor.processBlock (block, midi); }),
               announced.render (input));
}

TEST (Processor, BlocksAndAutomationAllocateNothing)
{
    ProcessorRig rig ({}, 48000.0, 1024);
    juce::AudioBuffer<float> block (2, 1024);
    juce::MidiBuffer midi;
    juce::Random random (1);
    const auto input = noise (1024);

    const auto automateAndPlay = [&]
    {
        for (int round = 0; round < 100; ++round)
        {
            // About half of the changes go to exactly 0, so the lower end of each range comes up
            // often and not just values between.
            for (auto* parameter : rig.processor.getParameters())
                parameter->setValueNotifyingHost (random.nextBool() ? random.nextFloat() : 0.0f);

            // processBlock works in place, so the input has to be copied in again each round.
            for (const auto channel : { 0, 1 })
                block.copyFrom (channel, 0, input.data(), 1024);

            rig.processor.processBlock (block, midi);
        }
    };

    EXPECT_EQ (countAllocations (automateAndPlay), 0);
    EXPECT_GT (countAllocations ([&] { rig.save(); }), 0) << "the counter itself is out of order";
}

TEST (Processor, TakesAThousandAutomatedChangesInABlockWithoutALockOrTheHeap)
{
    ProcessorRig rig;
    auto& listener = static_cast<juce::AudioProcessorValueTreeState::Listener&> (rig.processor);
    const auto& definitions = ParamDefinitionTable::get();
    juce::AudioBuffer<float> block (2, 64);
    juce::MidiBuffer midi;
    juce::Random random (2);

    // What JUCE's wrapper hands on for the changes that a host sends with one block. The locks that JUCE itself
    // takes on the way are not counted.
    std::vector<std::pair<int, float>> changes;

    for (int i = 0; i < 1000; ++i)
    {
        const auto index = random.nextInt (numParameters);
        // A listener gets values in the parameter's own range, not normalised ones. An index may
        // be drawn repeatedly, so one block can bring several changes of the same parameter.
        changes.emplace_back (index, definitions.getRange (index).convertFrom0to1 (random.nextFloat()));
    }

    // -1 is no possible count, so a counter that was never written fails the checks for 0.
    int numLocks = -1, numAllocations = -1;

    // This and countingLocks are made into std::function before counting starts, since the
    // conversion from a lambda may itself allocate.
    const std::function<void()> changeAndPlay = [&]
    {
        for (const auto& [index, value] : changes)
            listener.parameterChanged (definitions.getId (index), value);

        rig.processor.processBlock (block, midi);
    };

    const std::function<void()> countingLocks = [&] { numLocks = countLocks (changeAndPlay); };
    // Locks are counted per thread, so countLocks must run on the thread that does the work. The
    // join makes both results safe to read.
    std::thread audioThread ([&] { numAllocations = countAllocations (countingLocks); });
    audioThread.join();

    EXPECT_EQ (numLocks, 0);
    EXPECT_EQ (numAllocations, 0);

    EXPECT_GT (countLocks ([&] { rig.processor.startTimer (VnParamBase::busyTimer, 10); }), 0)
        << "the counter itself is out of order";
}

/** Runs as long as it exists, and does nothing. */
struct BusyTimer final : juce::Timer
{
    BusyTimer() { startTimer (1000); }
    ~BusyTimer() override { stopTimer(); }
    void timerCallback() override {}
};

TEST (Processor, StartsATimerThatFindsNoMemoryLaterWhileManyOthersRun)
{
    // Each timer that a host's other plug-ins run lengthens the process's one list of timers, which grows at times.
    KestruneAudioProcessor processor;
    // JUCE's list holds pointers to the timers, so they must keep their addresses when this vector
    // grows.
    std::vector<std::unique_ptr<BusyTimer>> others;
    bool hasFailed = false;

    while (! hasFailed && others.size() < 1000)
    {
        others.push_back (std::make_unique<BusyTimer>());
        // The start fails only in a round where it needs memory; while there is room, it succeeds.
        hasFailed = failAllocationAfter (0, [&] { processor.startTimer (VnParamBase::busyTimer, 10); });

        // Takes the entry off the list again, so that the next round's start has to add it anew,
        // behind one more timer.
        if (! hasFailed)
            processor.stopTimer (VnParamBase::busyTimer);
    }

    ASSERT_TRUE (hasFailed) << "the list of timers never grew";
    EXPECT_FALSE (processor.isTimerRunning (VnParamBase::busyTimer)) << "it stays stopped";
    processor.startTimer (VnParamBase::busyTimer, 10);
    EXPECT_TRUE (processor.isTimerRunning (VnParamBase::busyTimer)) << "and starts once there is memory";
}
} // namespace

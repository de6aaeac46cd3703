/*
 * Drives a whole processor through its parameters and checks what the value, switch, undo and
 * snapshot code makes of the changes. Most tests set parameters by id through the rig and read
 * them back there or from the processor. The undo tests depend on time: changes made without a
 * rest join the open step, so finishTimers is called wherever a step has to be closed first. The
 * fixture builds a new rig for each test, so a test begins with the defaults, such as 0.5 for
 * master_pan and the slot order 12345.
 */
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
struct Parameters : testing::Test
{
    /** The low, mid and high band's switches as three digits. */
    std::string switches (const char* name)
    {
        // Bands are appended in index order, so "010" means that only the mid band's switch is on.
        std::string digits;

        for (int band = 0; band < numBands; ++band)
            digits += rig.get (bandWord (band) + "_" + name) > 0.0f ? '1' : '0';

        return digits;
    }

    ProcessorRig rig;
    // Refers into rig, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    KestruneAudioProcessor& processor = rig.processor;
};

TEST (ParameterCreation, SurvivesTheUndoTimerFiringMeanwhile)
{
    // The first change that creation passes on rests long enough for its undo step to be closed, which reads
    // every parameter.
    struct Layer final : VnParamBase
    {
        using VnParamBase::createParameters;

        void parameterChanged (const juce::String&, float) override
        {
            // The flag is cleared before the work begins, so closing the step cannot enter this
            // block again.
            if (std::exchange (firstChange, false))
            {
                noteUndoableChange();
                // One millisecond more than the rest makes the step old enough to close when the
                // timer callback is called by hand.
                juce::Thread::sleep (undoRestMs + 1);
                timerCallback (undoTimer);
                stepClosed = ! isUndoStepOpen();
            }
        }

        void applySlotOrder (int) override {}

        bool firstChange = true, stepClosed = false;
    };

    juce::AudioProcessorGraph anyProcessor;
    Layer layer;
    layer.createParameters (anyProcessor);
    EXPECT_EQ (anyProcessor.getParameters().size(), 216);
    // Without this check the test could pass without a step ever having been closed during
    // creation.
    EXPECT_TRUE (layer.stepClosed);
}

TEST_F (Parameters, EveryTypeNumberSurvivesNormalisingAndSaving)
{
    // The address { 2, 4 } counts bands and slots from 0, whereas the id highband_fxslot5 counts
    // slots from 1.
    for (int type = 0; type <= EffectType::highestValue; ++type)
    {
        processor.setEffectType ({ 2, 4 }, type);
        rig.load (rig.save());
        EXPECT_EQ (processor.getEffectType ({ 2, 4 }), type);
        // The raw value is the type's number itself and not the normalised one, so type 2 has to
        // read exactly 2.0.
        EXPECT_EQ (processor.getValueTreeState().getRawParameterValue ("highband_fxslot5")->load(), (float) type);
    }
}

TEST_F (Parameters, AHostsValuesAreBroughtIntoRange)
{
    using Limits = std::numeric_limits<float>;

    // Each pair holds what the host sends and what the parameter must keep. NaN needs its own case
    // because it compares false with both limits.
    const std::pair<float, float> cases[]
    {
        { -0.5f, 0.0f }, { 1.5f, 1.0f }, { Limits::infinity(), 1.0f },
#if ! JUCE_DEBUG // JUCE asserts on its way to the clamp
            { Limits::quiet_NaN(), 0.0f },
#endif
    };

    for (const auto& [sent, kept] : cases)
    {
        for (auto* parameter : processor.getParameters())
        {
            parameter->setValueNotifyingHost (sent);
            ASSERT_EQ (parameter->getValue(), kept) << parameter->getName (64) << " was sent " << sent;
        }
    }
}

TEST_F (Parameters, SoloIsExclusiveAndMuteEndsIt)
{
    // Writes the switch's own value first and then lets setBandSolo or setBandMute adjust the
    // other switches. The result shows the solo digits, then the mute digits.
    const auto click = [&] (int band, BandControl control, bool on)
    {
        processor.setParameterValue (ParameterIndex::ofBand (band, control), on ? 1.0f : 0.0f);
        control == BandControl::solo ? processor.setBandSolo (band, on) : processor.setBandMute (band, on);
        return switches ("solo") + " " + switches ("mute");
    };

    EXPECT_EQ (click (1, BandControl::solo, true), "010 101");
    // Solo moves from mid to low: the mid band loses its solo and is muted, while the low band's
    // mute is lifted.
    EXPECT_EQ (click (0, BandControl::solo, true), "100 011");
    EXPECT_EQ (click (0, BandControl::solo, false), "000 000");
    EXPECT_EQ (click (2, BandControl::solo, true), "001 110");
    // Lifting the low band's mute leaves the high band's solo and the mid band's mute alone.
    EXPECT_EQ (click (0, BandControl::mute, false), "001 010");
    // Muting the soloed band ends its solo. The mid band's mute is still there from before, hence
    // 011.
    EXPECT_EQ (click (2, BandControl::mute, true), "000 011");
}

TEST_F (Parameters, ABurstOfChangesIsOneUndoStepAndAPauseBeginsTheNext)
{
    const auto initial = processor.getParameterValues();
    rig.set ({ { "master_pan", 0.1f }, { "lowband_input", 0.9f }, { "master_pan", 0.2f } });
    ASSERT_TRUE (rig.finishTimers());
    const auto afterBurst = processor.getParameterValues();

    // Undone at once, before any timer has seen it.
    rig.set ({ { "master_pan", 0.3f } });
    processor.undo();
    // Only the open step is undone: master_pan goes from 0.3 to 0.2 and not back to where the
    // burst began.
    EXPECT_EQ (processor.getParameterValues(), afterBurst);

    processor.undo();
    ASSERT_TRUE (rig.finishTimers());
    EXPECT_EQ (processor.getParameterValues(), initial);

    // One redo repeats one step, so master_pan returns to 0.2 and the step to 0.3 is still
    // waiting.
    processor.redo();
    EXPECT_EQ (processor.getParameterValues(), afterBurst);

    rig.set ({ { "master_pan", 0.4f } });
    // A redo that still found the waiting step would set 0.3 here.
    processor.redo();
    EXPECT_EQ (rig.get ("master_pan"), 0.4f) << "a new change ends the redo history";
}

TEST_F (Parameters, ChangesLessThanFiftyMillisecondsApartShareAStepThatClosesFiftyToSixtyAfterTheLast)
{
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    // Waits by pumping rather than sleeping, since JUCE delivers timer callbacks on the message
    // thread, which a sleep would hold up.
    const auto waitUntil = [] (auto when) { (void) pumpUntil ([&] { return Clock::now() >= when; }); };

    auto lastChange = Clock::now();

    // Three changes 40 ms apart, and how long after the last the step closes. Each time is taken just before the
    // change, so that the rests measured here are never longer than the real.
    const auto changeThriceAndRest = [&]
    {
        lastChange = Clock::now();
        rig.set ({ { "master_pan", 0.1f } });

        // Each change starts the rest anew. The third comes about 80 ms after the first, yet the
        // step is still open because only 40 ms have passed since the second.
        for (const auto value : { 0.2f, 0.3f })
        {
            waitUntil (lastChange + Ms (40.0));
            EXPECT_TRUE (processor.isUndoStepOpen()) << "the step closed between changes 40 ms apart";
            lastChange = Clock::now();
            rig.set ({ { "master_pan", value } });
        }

        EXPECT_TRUE (pumpUntil ([&] { return ! processor.isUndoStepOpen(); }));
        const auto closedAfterMs = Ms (Clock::now() - lastChange).count();
        // Closing too early fails in any try; only closing too late is tried again below.
        EXPECT_GE (closedAfterMs, 50.0);
        return closedAfterMs;
    };

    // How late the timer comes is up to the system, so a busy machine has two more tries to close in time. The
    // steps of the later tries lead from 0.3 to 0.3, which is no step.
    auto closedAfterMs = changeThriceAndRest();

    for (int retry = 0; retry < 2 && closedAfterMs > 60.0; ++retry)
        closedAfterMs = changeThriceAndRest();

    EXPECT_LE (closedAfterMs, 60.0);

    for (int timerId = 0; timerId < 8; ++timerId)
        EXPECT_FALSE (processor.isTimerRunning (timerId)) << "timer " << timerId << " ticks while nothing changes";

    // By now the step is closed, so 0.4 begins one of its own.
    waitUntil (lastChange + Ms (70.0));
    rig.set ({ { "master_pan", 0.4f } });
    ASSERT_TRUE (rig.finishTimers());

    // The first undo takes back 0.4 alone, the second the whole run of 0.1, 0.2 and 0.3, down to
    // the default.
    for (const auto expected : { 0.3f, 0.5f })
    {
        processor.undo();
        EXPECT_EQ (rig.get ("master_pan"), expected);
    }
}

TEST_F (Parameters, ADragIsOneUndoStepHoweverLongItRests)
{
    rig.parameter ("master_pan").beginChangeGesture();

    for (const auto value : { 0.6f, 0.7f })
    {
        rig.set ({ { "master_pan", value } });
        // The timers run out between the two values, which would make two steps of them if no
        // gesture were open.
        ASSERT_TRUE (rig.finishTimers());
    }

    processor.endOpenGestures();
    ASSERT_TRUE (rig.finishTimers());
    rig.set ({ { "master_pan", 0.8f } });

    // From 0.8 to 0.7, then past 0.6 straight to the default, because the gesture's two values are
    // one step.
    for (const auto expected : { 0.7f, 0.5f })
    {
        processor.undo();
        EXPECT_EQ (rig.get ("master_pan"), expected);
    }
}

TEST_F (Parameters, UndoingATypeChangeGivesTheEffectItsControlsBack)
{
    rig.set ({ { "masterfx_type", ProcessorRig::typeValue (EffectType::chorus) }, { "masterfx_knob4", 1.0f } });
    processor.resendSlotValues (SlotAddress::master());
    ASSERT_TRUE (rig.finishTimers());
    const auto dryGain = rig.gainAt (1000.0);

    processor.setEffectType (SlotAddress::master(), EffectType::none);
    rig.settle();
    processor.undo();
    // Measures the sound, because the parameters could read correctly while the effect itself had
    // not received its values again.
    EXPECT_NEAR (rig.gainAt (1000.0), dryGain, 0.001);
}

TEST_F (Parameters, AValueCountsAsRestoredUntilSomethingElseChangesIt)
{
    const auto index = ParameterIndex::masterFxType;
    rig.set ({ { "masterfx_type", 0.2f } });
    const auto blob = rig.save();
    EXPECT_FALSE (processor.isRestored (index));

    rig.load (blob);
    EXPECT_TRUE (processor.isRestored (index));

    // The value ends at the 0.2 that was loaded, so comparing values would not reveal the change.
    rig.set ({ { "masterfx_type", 0.5f }, { "masterfx_type", 0.2f } });
    EXPECT_FALSE (processor.isRestored (index));
}

TEST_F (Parameters, SnapshotsKeepTwoSoundsApartUntilOneIsCopied)
{
    const auto expectSound = [&] (float pan, int order)
    {
        EXPECT_EQ (rig.get ("master_pan"), pan);
        EXPECT_EQ (processor.getSlotOrder (1), order);
    };

    // The lock is on to show that it does not keep master_pan from following the snapshot.
    rig.set ({ { "inout_lock", 1.0f }, { "master_pan", 0.1f } });
    processor.setSlotOrder (1, 54321);
    processor.switchSnapshot (1);
    // Snapshot 1 has not been touched yet, so it holds the defaults.
    expectSound (0.5f, 12345);

    rig.set ({ { "master_pan", 0.9f } });
    processor.switchSnapshot (0);
    expectSound (0.1f, 54321);

    processor.switchSnapshot (1);
    expectSound (0.9f, 12345);

    // Copies the current snapshot, 1, over the other, so the 0.1 and 54321 of snapshot 0 are gone.
    processor.copySnapshot();
    processor.switchSnapshot (0);
    expectSound (0.9f, 12345);
}

TEST_F (Parameters, InitializeResetsTheSoundAndBothSnapshots)
{
    const auto fresh = rig.save();

    for (int i = 0; i < numParameters; ++i)
        processor.setParameterValue (i, 0.75f);

    processor.setSlotOrder (2, 21345);
    // Puts the changed sound into both snapshots, so the comparison of the saved blobs fails if
    // either is left as it was.
    processor.copySnapshot();

    processor.initializeAllParameters();
    processor.initializeSnapshots();
    EXPECT_EQ (rig.save(), fresh);
}
} // namespace

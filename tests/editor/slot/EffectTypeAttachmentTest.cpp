/*
 * Checks when a change of a slot's effect type also resets the slot's nine controls to that
 * effect's defaults, and when it must leave them alone. The type is changed from the menu, by the
 * host, by undo and redo, by loading a project and by recalling a snapshot, partly on another
 * thread. The tests first store recognisable user values, change the type, let messages and timers
 * run, and then see which set of values is left. Changes made on another thread wait until
 * messages are delivered, so the order in which they piled up matters.
 */
#include "tests/editor/slot/SlotPanelFixture.h"

#include <thread>

namespace
{
/** The message thread stands still meanwhile, so it sees only the outcome. */
void onAnotherThread (const std::function<void()>& action)
{
    std::thread (action).join();
}

struct TypeDefaults : SlotPanelFixture
{
    // Running the timers closes the undo step, so a later undo() comes back to these knob values
    // instead of passing over them. A failed ASSERT leaves this helper but not the test that
    // called it.
    void setUpUsersChorus()
    {
        choose (EffectType::chorus);
        setControls (usersControls);
        ASSERT_TRUE (rig.finishTimers());
    }

    // Messages go first, because they carry changes made on other threads; the timers then finish
    // what is left before anything is read.
    void expectSettledOn (const char* effect, const Controls& expected)
    {
        deliverPendingMessages();
        ASSERT_TRUE (rig.finishTimers());
        EXPECT_EQ (menu().getText(), effect);
        EXPECT_EQ (controls(), expected);
    }
};

TEST_F (TypeDefaults, AChoiceWritesAllNineControls)
{
    for (const auto& [type, defaults] : { std::pair<int, Controls> { EffectType::chorus, chorusDefaults },
                                          { EffectType::flanger, flangerDefaults },
                                          { EffectType::reverb, { 0.3f, 0.5f, 0.5f, 0.5f } },
                                          { EffectType::compressor, { 1, 0, 0.3f, 0.5f } },
                                          { EffectType::none, {} },
                                          { EffectType::count, {} } })
    {
        // Puts values that are not defaults in place before each choice, so that a control the
        // choice fails to write can be noticed. Entries left out of a short list above are 0.
        setControls (usersControls);
        choose (type);
        EXPECT_EQ (controls(), defaults) << type;
    }
}

TEST_F (TypeDefaults, MultiTapOnAFreshSlotEchoesWhoeverChoseIt)
{
    // The same choice made by the user, by the host on the message thread, and by the host on
    // another thread.
    const std::function<void()> ways[] { [this] { choose (EffectType::multiTapDelay); },
                                         [this] { setTypeAsHost (23.0f); },
                                         [this] { onAnotherThread ([this] { setTypeAsHost (23.0f); }); } };

    for (const auto& chooseMultiTap : ways)
    {
        rig.processor.initializeAllParameters();
        rig.set ({ { "midband_slotonoff3", 1.0f } });
        rig.settle();

        chooseMultiTap();
        deliverPendingMessages();
        rig.settle();

        // The burst lasts 20 ms and silence follows, so sound in the tail is an echo. The number
        // printed on failure is the index into ways, which works because the loop variable is a
        // reference.
        rig.render (sine (1000.0, rig.sampleRate, rig.samples (0.02)));
        const auto afterwards = rig.render (silence (rig.samples (1.0)));
        EXPECT_GT (peak (tail (afterwards.left, rig.samples (0.95))), 0.02f) << &chooseMultiTap - ways;
    }
}

// Redo has to bring back the user's knob values, not the defaults of Chorus, although it changes
// the type as well. The same holds for undoing a change made by the host.
TEST_F (TypeDefaults, AChoiceAndItsDefaultsAreOneUndoStepAndRedoKeepsTheKnobs)
{
    choose (EffectType::flanger);
    ASSERT_TRUE (rig.finishTimers());
    setUpUsersChorus();

    rig.processor.undo();
    expectSettledOn ("Flanger", flangerDefaults);
    rig.processor.redo();
    expectSettledOn ("Chorus", usersControls);

    setTypeAsHost (6.0f);
    expectSettledOn ("Flanger", flangerDefaults);
    rig.processor.undo();
    expectSettledOn ("Chorus", usersControls);
}

TEST_F (TypeDefaults, ALoadOnAnyThreadAndARecallKeepTheKnobs)
{
    setUpUsersChorus();
    const auto project = rig.save();

    choose (EffectType::flanger);
    rig.load (project);
    expectSettledOn ("Chorus", usersControls);

    choose (EffectType::flanger);
    onAnotherThread ([&] { rig.load (project); });
    expectSettledOn ("Chorus", usersControls);

    // Flanger is chosen in the other snapshot, so that going back to snapshot 0 changes the type
    // and could wrongly bring defaults.
    rig.processor.switchSnapshot (1);
    choose (EffectType::flanger);
    rig.processor.switchSnapshot (0);
    expectSettledOn ("Chorus", usersControls);
}

TEST_F (TypeDefaults, ARestoredTypeWritesNothingEvenForAMoment)
{
    setUpUsersChorus();
    choose (EffectType::flanger);
    // Gives Flanger the same knob values as the user's Chorus. Undo then has no reason to move
    // knob 1, and a callback from it means that defaults were written for a moment, even if the
    // final values are right.
    setControls (usersControls);

    int numWrites = 0;
    knob (1).onValueChange = [&] { ++numWrites; };
    rig.processor.undo();
    expectSettledOn ("Chorus", usersControls);
    EXPECT_EQ (numWrites, 0);
}

TEST_F (TypeDefaults, OnlyTheWholePartOfTheTypeCounts)
{
    setUpUsersChorus();
    // 5.6 is still type 5, so nothing may be reset; rounding would have made it 6, the flanger.
    setTypeAsHost (5.6f);
    expectSettledOn ("Chorus", usersControls);
    setTypeAsHost (6.9f);
    expectSettledOn ("Flanger", flangerDefaults);
}

TEST_F (TypeDefaults, OfChangesThatPileUpTheLastDecides)
{
    setUpUsersChorus();
    const auto project = rig.save();
    const auto load = [&] { onAnotherThread ([&] { rig.load (project); }); };
    const auto automate = [this] (float type) { onAnotherThread ([&] { setTypeAsHost (type); }); };

    // The type ends where it began, yet it was changed, so the defaults of Chorus are due.
    // Comparing the type before and after would miss this.
    automate (6.0f);
    automate (5.0f);
    expectSettledOn ("Chorus", chorusDefaults);

    choose (EffectType::flanger);
    automate (5.0f);
    load();
    expectSettledOn ("Chorus", usersControls);

    choose (EffectType::flanger);
    load();
    // 5.5 has the same whole part as the loaded 5, so it is no new choice and the loaded knobs
    // stay.
    automate (5.5f);
    expectSettledOn ("Chorus", usersControls);

    choose (EffectType::reverb);
    load();
    // Here the type does change after the load, so the defaults win over the loaded knobs.
    automate (6.0f);
    expectSettledOn ("Flanger", flangerDefaults);
}

TEST_F (TypeDefaults, WhileAPresetLoadsOnlyTheUsersOwnChoiceGetsDefaults)
{
    setControls (usersControls);
    rig.processor.raiseLoadNotification();

    // After the load notification a type set by the host leaves the knobs as they are, while a
    // menu choice still resets them.
    setTypeAsHost (6.0f);
    expectSettledOn ("Flanger", usersControls);
    choose (EffectType::chorus);
    expectSettledOn ("Chorus", chorusDefaults);
}

TEST_F (TypeDefaults, AHostLearnsOfTheDefaultsThatAnswerItsOwnChange)
{
    // Like the VST3 wrapper, it passes nothing on while it is setting a parameter.
    struct Host : juce::AudioProcessorListener
    {
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            // Defaults written from inside set() would be dropped here and leave knownValues out
            // of step, so they have to arrive after the host's call has returned.
            if (! isSetting)
                knownValues[(size_t) index] = value;
        }

        void set (juce::AudioProcessorParameter& parameter, float value)
        {
            const juce::ScopedValueSetter<bool> scope (isSetting, true);
            parameter.setValueNotifyingHost (value);
            knownValues[(size_t) parameter.getParameterIndex()] = value;
        }

        ParameterValues knownValues {};
        bool isSetting = false;
    } host;

    host.knownValues = rig.processor.getParameterValues();
    rig.processor.juce::AudioProcessor::addListener (&host);
    host.set (rig.parameter ("midband_fxslot3"), ProcessorRig::typeValue (EffectType::phaser));
    // Set after the type but before messages are delivered: the defaults that follow must not
    // overwrite this 0.75.
    host.set (rig.parameter ("midband_fx3knob1"), 0.75f);

    expectSettledOn ("Phaser", { 0.75f, 0.5f, 0.5f, 0, 0.5f });
    EXPECT_EQ (host.knownValues, rig.processor.getParameterValues());
    // The host is a local object and the processor outlives it, so it has to be taken off the list
    // before the test ends.
    rig.processor.juce::AudioProcessor::removeListener (&host);
}
} // namespace

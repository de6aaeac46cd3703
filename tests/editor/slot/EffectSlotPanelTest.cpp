/*
 * Opens a slot's panel on a processor, works its widgets with simulated clicks, drags and menu
 * choices, and compares bounds, captions, colours and parameter values with literals. The fixture
 * has already opened the panel when a test body starts; a test then chooses an effect, acts on a
 * widget and reads the outcome from the widgets or from the processor. Messages and timers have to
 * be run by hand where a result arrives later. The last test puts the master section on the same
 * processor and checks the masterfx parameters instead.
 */
#include "editor/panels/Kestrune_MasterFxPanel.h"
#include "tests/editor/slot/SlotPanelFixture.h"

namespace
{
using SlotPanel = SlotPanelFixture;

std::string boundsOf (juce::Component& panel, const juce::String& idOrName)
{
    return find (panel, idOrName).getBounds().toString().toStdString();
}

/** The captions of the knobs in view, then each function button in view as its number, text and x. */
std::string describeBody (juce::Component& panel)
{
    juce::StringArray words;

    for (auto* knob : findAll<juce::Slider> (panel))
        if (knob->isVisible())
            words.add (knob->getName());

    const auto buttons = findAll<juce::Button> (panel);

    // Button 0 is the on/off button, so the function buttons are counted from 1. This relies on
    // findAll() returning the on/off button first and the function buttons after it in order.
    for (size_t number = 1; number <= EffectControls::numButtons; ++number)
        if (const auto* button = buttons[number]; button->isVisible())
            words.add (juce::String (number) + ":" + button->getButtonText() + "@" + juce::String (button->getX()));

    return words.joinIntoString (" ").toStdString();
}

TEST_F (SlotPanel, LaysOutItsWidgets)
{
    choose (EffectType::delay);

    // The first entry spells out its type because a bare braced entry has none to deduce; the rest
    // take theirs from it.
    for (const auto& [name, bounds] : { std::pair { "On/Off Button", "21 3 26 12" },
                                        { "fxmenu", "53 3 76 12" },
                                        { "left", "133 3 12 12" },
                                        { "right", "148 3 12 12" },
                                        { "Up", "184 3 12 12" },
                                        { "Down", "200 3 12 12" },
                                        { "Time", "3 22 41 41" },
                                        { "Lev", "171 22 41 41" },
                                        { "sync", "9 63 28 10" } })
        EXPECT_EQ (boundsOf (*panel, name), bounds) << name;
}

// A button's number and its place are independent: PingPong's button 4 is under knob 4, at 9 + 42
// * 3 = 135, while EnvShaper's button 2 is under knob 1, at 9.
TEST_F (SlotPanel, ShowsTheKnobsAndButtonsOfItsEffect)
{
    // A button under knob k stands at 9 + 42 (k - 1).
    for (const auto& [type, body] : { std::pair<int, const char*> { EffectType::reverb, "Pre Decay HiDamp Mix" },
                                      { EffectType::pingPong, "Time Offset FB BP Lev 1:Sync@9 4:pingpong@135" },
                                      { EffectType::multiTapDelay, "Time Mode FB HiDamp Lev 1:Sync@9 4:mtap@51" },
                                      { EffectType::freqShifter, "Shift Offset FB Gain D/W" },
                                      { EffectType::pitchShifter, "Shift Offset Gain D/W 1:Detune@51 2:---@9" },
                                      { EffectType::none, "" },
                                      { EffectType::envShaper, "Attack Sustain Gain D/W 2:---@9 3:---@51" },
                                      { EffectType::highestValue, "" } })
    {
        choose (type);
        EXPECT_EQ (describeBody (*panel), body);
        // *body is 0 for an empty text, so a type without knobs and buttons must hide its on/off
        // button too.
        EXPECT_EQ (find (*panel, "On/Off Button").isVisible(), *body != 0) << type;
    }
}

TEST_F (SlotPanel, TakesTheColourOfItsEffect)
{
    const auto expectColours = [this] (juce::uint32 ground, juce::uint32 menuGround, juce::uint32 upButton)
    {
        // The pixel at (170, 1) shows bare ground: it lies above the widgets, which start at y =
        // 3, and between the right arrow, which ends at x = 160, and Up, which starts at 184.
        EXPECT_EQ (panel->createComponentSnapshot (panel->getLocalBounds()).getPixelAt (170, 1).getARGB(), ground);
        EXPECT_EQ (menu().findColour (juce::ComboBox::backgroundColourId).getARGB(), menuGround);
        EXPECT_EQ (find (*panel, "Up").findColour (juce::TextButton::buttonColourId).getARGB(), upButton);
    };

    expectColours (0xff323232, 0xff757575, 0xff808080);
    choose (EffectType::chorus);
    expectColours (0xff2196f3, 0xff2196f3, 0xff121212);
    choose (EffectType::count);
    expectColours (0xff323232, 0xff757575, 0xff808080);
}

TEST_F (SlotPanel, EveryWidgetWorksItsOwnParameter)
{
    choose (EffectType::delay);
    // With the nine controls and the on/off switch at 0, each action below has to bring its own
    // parameter to exactly 1.
    setControls ({});
    rig.set ({ { "midband_slotonoff3", 0.0f } });

    // Compares the whole list of parameters, so an action that also moves a second one fails. The
    // expected list is copied before the action runs, with the one entry raised to 1.
    const auto expectOnlyChange = [this] (const juce::String& id, const std::function<void()>& action)
    {
        auto expected = rig.processor.getParameterValues();
        expected[(size_t) rig.parameter (id).getParameterIndex()] = 1.0f;
        action();
        deliverPendingMessages();
        EXPECT_EQ (rig.processor.getParameterValues(), expected) << id;
    };

    const auto buttons = findAll<juce::Button> (*panel);
    // triggerClick() posts a message instead of clicking at once, which is why the lambda delivers
    // pending messages before it compares.
    expectOnlyChange ("midband_slotonoff3", [&] { buttons[0]->triggerClick(); });

    // Delay shows button 1 alone. The other three are clicked while hidden and must still be tied
    // to their own parameters.
    for (size_t n = 1; n <= EffectControls::numButtons; ++n)
        expectOnlyChange ("midband_fx3button" + juce::String (n), [&] { buttons[n]->triggerClick(); });

    for (size_t n = 1; n <= EffectControls::numKnobs; ++n)
        expectOnlyChange ("midband_fx3knob" + juce::String (n), [&] { Mouse::drag (knob (n), 250); });

    Mouse::click (find (*panel, "Up"));
    Mouse::click (find (*panel, "Down"));
    // The arrows that move a slot change no parameter here; they report to the listener, which the
    // fixture implements. Their IDs carry the index from 0, hence Up2, whereas the panel's ID and
    // the parameter names count from 1, hence slot3.
    EXPECT_EQ (movesAskedFor.joinIntoString (" "), "Up2 Down2");
    EXPECT_EQ (panel->getComponentID(), "midband_slot3");
}

TEST_F (SlotPanel, AKnobStopsAtItsEnds)
{
    choose (EffectType::delay);
    // Knob 2 starts at Delay's default of 0.5. A drag of 250 is enough for the way from 0 to 1, so
    // 140 overshoots the lower end and 270 then overshoots the upper one.
    Mouse::drag (knob (2), -140);
    EXPECT_EQ (rig.get ("midband_fx3knob2"), 0.0f);
    Mouse::drag (knob (2), 270);
    EXPECT_EQ (rig.get ("midband_fx3knob2"), 1.0f);
}

TEST_F (SlotPanel, EveryMenuItemSelectsItsType)
{
    ASSERT_EQ (menu().getNumItems(), 29);

    for (int type = EffectType::highestValue; type >= 0; --type)
    {
        choose (type);
        EXPECT_EQ (rig.processor.getEffectType (slot), type);
        // Item IDs are one above the type because a ComboBox keeps ID 0 for "nothing selected";
        // item indices equal the type.
        EXPECT_EQ (menu().getSelectedId(), type + 1);
    }
}

// Left of None wraps to M-Tap, type 23, and right of M-Tap wraps to None. Types above 23 are
// reachable by the menu: left of 24 or 26 is one less, while right of 28 lands on Chorus, as 29
// modulo 24 is 5.
TEST_F (SlotPanel, TheArrowsCycleThroughTheEffectsOnly)
{
    for (const auto& [from, arrow, to] : { std::tuple { 0, "left", "M-Tap" },
                                           { 23, "right", "None" },
                                           { 5, "left", "Reverb" },
                                           { 5, "right", "Flanger" },
                                           { 24, "left", "M-Tap" },
                                           { 26, "left", "--------" },
                                           { 28, "right", "Chorus" } })
    {
        choose (from);
        Mouse::click (find (*panel, arrow));
        EXPECT_EQ (menu().getText(), to) << from << ' ' << arrow;
        EXPECT_EQ (rig.processor.getEffectType (slot), menu().getSelectedItemIndex());
    }

    // The last arrow click landed on Chorus, so this shows that an arrow brings the defaults along
    // just as a menu choice does.
    EXPECT_EQ (controls(), chorusDefaults);
}

TEST_F (SlotPanel, OpensOnTheStoredValuesAndChangesNone)
{
    // The values are stored while no panel exists, so that opening one is the step under test. The
    // type of 1.6 and the button values 0.7 and 0.2 would show up as changes if the panel wrote
    // back whole types or pure on/off states.
    panel.reset();
    setTypeAsHost (1.6f);
    setControls ({ 0.5f, 0.8f, 0.7f, 0.6f, 0.1f, 0.7f, 0.2f, 1, 0 });
    const auto before = rig.processor.getParameterValues();

    open();
    deliverPendingMessages();

    EXPECT_EQ (rig.processor.getParameterValues(), before);
    EXPECT_EQ (menu().getText(), "Delay");
    EXPECT_EQ ((float) knob (2).getValue(), 0.8f);
    // Button 1 holds 0.7, which counts as on, so the time is shown as a note until the click below
    // turns Sync off.
    EXPECT_EQ (knob (1).getTextFromValue (0.5), "1/8");

    Mouse::click (find (*panel, "sync"));
    EXPECT_EQ (knob (1).getTextFromValue (0.5), "173 ms");
}

TEST_F (SlotPanel, ADoubleClickGivesTheDefaultOfTheEffectShown)
{
    choose (EffectType::flanger);
    // Ends the undo step of the flanger. The chorus and the gestures on its knob then form the
    // next step, which the single undo() below takes back.
    ASSERT_TRUE (rig.finishTimers());
    choose (EffectType::chorus);
    Mouse::drag (knob (2), 100);
    Mouse::doubleClick (knob (2));
    EXPECT_EQ (rig.get ("midband_fx3knob2"), 0.5f);

    rig.processor.undo();
    Mouse::drag (knob (2), -100);
    Mouse::doubleClick (knob (2));
    // Flanger is shown again, so a double click must now give its 0.6 and no longer the 0.5 of
    // Chorus.
    EXPECT_EQ (rig.get ("midband_fx3knob2"), 0.6f);
}

TEST_F (SlotPanel, TheMasterSlotIsFramedAndWorksTheMasterParameters)
{
    Kestrune_MasterFxPanel section (rig.processor);
    section.setSize (319, 197);

    for (const auto& [name, bounds] : { std::pair { "master_fxslot", "7 43 305 118" },
                                        { "On/Off Button", "11 5 37 18" },
                                        { "fxmenu", "61 5 107 18" },
                                        { "left", "173 5 17 18" },
                                        { "right", "194 5 17 18" } })
        EXPECT_EQ (boundsOf (section, name), bounds) << name;

    // find() throws when nothing matches, which is how the absence of the Up arrow is checked.
    EXPECT_THROW (find (section, "Up"), std::invalid_argument);

    constexpr Controls hplpDefaults { 0, 0, 0, 1, 0, 0, 0, 0, 0 };
    find<juce::ComboBox> (section, "fxmenu").setSelectedItemIndex (EffectType::hplp, juce::sendNotificationSync);
    // The type is stored as a fraction of the highest one: 21 / 28 = 0.75.
    EXPECT_EQ (rig.get ("masterfx_type"), 0.75f);
    EXPECT_EQ (controls (SlotAddress::master()), hplpDefaults);

    rig.set ({ { "masterfx_knob4", 0.25f } });
    // Message "0" must leave the controls alone, whereas "1" must write the defaults, even after
    // the load notification. Knob 4 tells them apart, since its default is 1 and it was set to
    // 0.25.
    section.handleSlotMessage ("0");
    EXPECT_EQ (rig.get ("masterfx_knob4"), 0.25f);

    rig.processor.raiseLoadNotification();
    section.handleSlotMessage ("1");
    EXPECT_EQ (controls (SlotAddress::master()), hplpDefaults);
}
} // namespace

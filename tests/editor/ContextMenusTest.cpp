/*
 * Works the right-click menus of slots and bands in an open editor and checks the effect on the
 * processor, the display and the saved state. EditorRig::contextMenu opens a menu, picks its way
 * down a path of items and waits until the editor is at rest, so values can be read straight
 * afterwards. Slots are compared as whole lists of values, snapshots through the state's XML, and
 * one test listens to the rendered sound because the parameters alone would not show the error it
 * looks for.
 */
#include "tests/editor/EditorRig.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
/** Type, on/off, five knobs and four buttons. */
std::vector<float> valuesOf (EditorRig& rig, SlotAddress slot)
{
    // The type is cast to float so that a slot's eleven values fit in one vector and one
    // comparison covers them.
    std::vector values { (float) rig.processor.getEffectType (slot),
                         rig.processor.getParameterValue (slot.onOffIndex()) };

    for (int control = 0; control < EffectControls::numControls; ++control)
        values.push_back (rig.processor.getParameterValue (slot.controlIndex (control)));

    return values;
}

int storedOrder (EditorRig& rig, const char* snapshot)
{
    // Held in a variable because the child elements belong to it and are read through it. An
    // absent attribute would read as 0, which is not a slot order.
    const auto state = rig.processor.createStateXml();
    return state->getChildByName ("snapshot")->getChildByName (snapshot)->getIntAttribute ("slotorder_mid");
}

TEST (ContextMenus, OnlyARightClickOnASlotOrBandPanelOpensOne)
{
    EditorRig rig;
    rig.chooseEffect ("lowband_slot1", EffectType::chorus);

    rig.rightClick ("Rate");
    rig.rightClick ("lowband_slot1", juce::ModifierKeys::leftButtonModifier);
    rig.rightClick ("lowband_slot1", juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
    // One check serves the three clicks, since a menu opened by any of them would still be modal
    // here.
    EXPECT_FALSE (Modal::isOpen());

    rig.rightClick ("High Band");
    EXPECT_EQ (Modal::menuItems(), "[High Band]||Reset FX Slot Order|Randomize FX Slot order||Set All FX Slots None");
    // The band's menu has to go first, as Modal looks only at the component in front.
    juce::PopupMenu::dismissAllActiveMenus();

    rig.rightClick ("midband_slot4");
    EXPECT_EQ (Modal::menuItems(), "[midband_slot4]||FX Select||Copy|Paste||Initialize");
    Modal::pick ("FX Select");
    // The submenu is now in front. An item's position is its effect type: None is 0 and Chorus is
    // 5, the first value of freshChorus below.
    EXPECT_EQ (Modal::menuItems(),
               "None|Delay|EnvDelay|PingPong|Reverb|Chorus|Flanger|Phaser|Comb Filter|Tremolo/Pan|Random Pan|RingMod|"
               "Formant|Freq Shifter|Pitch Shifter|Clipper|Lofi|OverDrive|Compressor|EnvShaper|Gate|HPLP|"
               "Reverse Delay|M-Tap Delay");
}

TEST (SlotMenu, SelectingAnEffectAndInitializeBothBringItsDefaults)
{
    const std::vector<float> freshChorus { 5.0f, 1.0f, 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f };
    EditorRig rig;

    for (const auto slot : { SlotAddress { 0, 0 }, SlotAddress { 2, 3 }, SlotAddress::master() })
    {
        rig.contextMenu (slot.componentId(), { "FX Select", "Chorus" });
        EXPECT_EQ (valuesOf (rig, slot), freshChorus);

        // Round 0 spoils the first knob and round 1 the second, so Initialize is also tried on a
        // slot that it has already reset.
        for (int round = 0; round < 2; ++round)
        {
            rig.processor.setParameterValue (slot.controlIndex (round), 0.9f);
            rig.contextMenu (slot.componentId(), { "Initialize" });
            EXPECT_EQ (valuesOf (rig, slot), freshChorus);
        }
    }
}

TEST (SlotMenu, PasteCopiesAWholeSlotBetweenBandsAndMaster)
{
    const std::vector<float> original { 1.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0.0f, 0.7f, 0.0f, 0.0f, 0.0f, 1.0f };

    EditorRig rig ({ { "highband_fxslot5", ProcessorRig::typeValue (EffectType::delay) },
                     { "highband_slotonoff5", 0.0f },
                     { "highband_fx5knob1", 0.1f },
                     { "highband_fx5knob5", 0.7f },
                     { "highband_fx5button4", 1.0f } });

    // Neither a Paste before anything was copied nor one onto the slot just copied may change the
    // saved state.
    const auto before = rig.save();
    rig.contextMenu ("highband_slot5", { "Paste" });
    rig.contextMenu ("highband_slot5", { "Copy" });
    rig.contextMenu ("highband_slot5", { "Paste" });
    EXPECT_EQ (rig.save(), before);

    rig.contextMenu ("master_fxslot", { "Paste" });
    EXPECT_EQ (valuesOf (rig, SlotAddress::master()), original);

    // Copies from the master slot this time, so the values have crossed in both directions and a
    // loss on either way would show.
    rig.contextMenu ("master_fxslot", { "Copy" });
    rig.contextMenu ("lowband_slot2", { "Paste" });
    EXPECT_EQ (valuesOf (rig, { 0, 1 }), original);

    // Afterwards a new type gets its defaults again.
    rig.contextMenu ("lowband_slot2", { "FX Select", "Chorus" });
    EXPECT_EQ (rig.get ("lowband_fx2knob1"), 0.3f);
}

TEST (SlotMenu, TheEffectHearsAllItsControlsAfterAPasteAnUndoAndARedo)
{
    // The target's controls already equal the source's, so no parameter change tells the new effect of them.
    ProcessorRig::Settings sound { { "lowband_fxslot1", ProcessorRig::typeValue (EffectType::multiTapDelay) },
                                   { "lowband_mute", 1.0f } };

    for (const juce::String prefix : { "lowband_fx1", "masterfx_" })
        sound.insert (sound.end(), { { prefix + "knob1", 0.3f }, { prefix + "knob5", 1.0f } });

    EditorRig rig (sound);

    const auto echoLevel = [&]
    {
        // The two seconds of silence let echoes of an earlier measurement die away. The tail then
        // leaves out the start of the response, so that the peak is that of the echoes and not of
        // the impulse itself.
        rig.settle();
        rig.render (silence (rig.samples (2.0)));
        return peak (tail (rig.render (impulse (rig.samples (2.0), 0.5f)).left, rig.samples (1.99)));
    };

    rig.contextMenu ("lowband_slot1", { "Copy" });
    rig.contextMenu ("master_fxslot", { "Paste" });
    const auto fullLevel = echoLevel();
    // Keeps the comparisons below meaningful: their tolerance is 2% of this level and would shrink
    // to nothing if the effect were silent.
    EXPECT_GT (fullLevel, 0.02f);

    // An effect that is left forgets its controls, and would come back with a level of its own.
    const auto expectLevelAfter = [&] (const char* button, float level)
    {
        rig.click (button);
        EXPECT_NEAR (echoLevel(), level, 0.02f * fullLevel) << button;
    };

    // Undo takes the pasted effect off the master slot, and with the low band muted no echo may
    // remain.
    expectLevelAfter ("undo", 0.0f);
    expectLevelAfter ("redo", fullLevel);

    rig.processor.raiseLoadNotification(); // keeps the defaults of None off the knobs
    rig.set ({ { "masterfx_type", 0.0f } });
    EXPECT_LT (echoLevel(), 0.02f);
    // The knobs kept their values under None, so this undo changes the type alone and the
    // returning effect has to be given its controls anyway.
    expectLevelAfter ("undo", fullLevel);
}

TEST (BandMenu, RandomizeWritesTheActiveSnapshotAndResetWritesBoth)
{
    EditorRig rig;
    // Set before the switch to the other snapshot, so that snap_a holds 54321 while the active one
    // still has 12345.
    rig.processor.setSlotOrder (1, 54321);
    rig.click ("comparebutton");

    // A shuffle may happen to return 12345, one of the 120 orders, so a single attempt could fail
    // by chance.
    for (int attempt = 0; attempt < 10 && rig.processor.getSlotOrder (1) == 12345; ++attempt)
        rig.contextMenu ("Mid Band", { "Randomize FX Slot order" });

    const auto shuffled = rig.processor.getSlotOrder (1);
    EXPECT_NE (shuffled, 12345);
    EXPECT_EQ (rig.shownSlotOrder (1), shuffled);
    EXPECT_EQ (storedOrder (rig, "snap_a"), 54321);
    EXPECT_EQ (storedOrder (rig, "snap_b"), shuffled);

    rig.contextMenu ("Mid Band", { "Reset FX Slot Order" });
    EXPECT_EQ (rig.shownSlotOrder (1), 12345);
    EXPECT_EQ (storedOrder (rig, "snap_a"), 12345);
    EXPECT_EQ (storedOrder (rig, "snap_b"), 12345);
}

TEST (BandMenu, RandomizeReachesEveryOrder)
{
    std::set<int> orders;

    // Five slots have 5! = 120 orders. If they are equally likely, 5000 draws miss a given one
    // with a chance of (119/120)^5000, less than one in 10^18.
    for (int i = 0; i < 5000; ++i)
        orders.insert (VnParamBase::randomSlotOrder());

    EXPECT_EQ (orders.size(), 120u);

    for (const auto order : orders)
        EXPECT_EQ (SlotOrder::validated (order), order);
}

TEST (BandMenu, SetAllNoneEmptiesOnlyItsOwnBand)
{
    EditorRig rig;

    // The master slot is filled too, so the check below also covers a menu that reaches beyond the
    // bands.
    for (const auto slot : SlotAddress::all)
        rig.processor.setEffectType (slot, EffectType::gate);

    rig.contextMenu ("Mid Band", { "Set All FX Slots None" });

    for (const auto slot : SlotAddress::all)
        EXPECT_EQ (rig.processor.getEffectType (slot), slot.band == 1 ? EffectType::none : EffectType::gate);
}
} // namespace

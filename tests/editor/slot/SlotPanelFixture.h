/*
 * Gives the slot tests a processor and an open panel, with helpers that act as the user, through
 * the widgets, or as the host, through the parameters. The fixture is also the panel's button
 * listener and records the IDs of the buttons reported to it.
 */
#pragma once

#include "editor/slot/Kestrune_EffectPanelMain.h"
#include "tests/editor/ComponentSearch.h"
#include "tests/editor/Mouse.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

/** The panel of the mid band's third slot, at its size in the default window. */
struct SlotPanelFixture : testing::Test, juce::Button::Listener
{
    using Controls = std::array<float, EffectControls::numControls>;

    static constexpr SlotAddress slot { 1, 2 };

    SlotPanelFixture() { open(); }

    /* Also replaces a panel that is already open, or one that a test has reset. */
    void open()
    {
        panel.emplace (rig.processor, *this, slot);
        panel->setSize (217, 78);
    }

    void buttonClicked (juce::Button* button) override { movesAskedFor.add (button->getComponentID()); }

    juce::ComboBox& menu() { return find<juce::ComboBox> (*panel, "fxmenu"); }
    juce::Slider& knob (size_t number) { return *findAll<juce::Slider> (*panel).at (number - 1); }

    void choose (int type) { menu().setSelectedItemIndex (type, juce::sendNotificationSync); }
    /* Parameters take 0 to 1, so the type is divided by the highest one, 28; fractions such as 5.6
       are allowed. */
    void setTypeAsHost (float type) { rig.set ({ { "midband_fxslot3", type / (float) EffectType::highestValue } }); }

    Controls controls (SlotAddress address = slot) const
    {
        Controls values;

        for (size_t i = 0; i < values.size(); ++i)
            values[i] = rig.processor.getParameterValue (address.controlIndex ((int) i));

        return values;
    }

    void setControls (const Controls& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            rig.processor.setParameterValue (slot.controlIndex ((int) i), values[i]);
    }

    static constexpr Controls chorusDefaults { 0.3f, 0.5f, 0, 0, 0.5f, 1, 0, 0, 0 };
    static constexpr Controls flangerDefaults { 0.35f, 0.6f, 0.5f, 0, 0.5f, 0, 0, 0, 0 };
    /* Differs from chorusDefaults in all nine places, so a single overwritten control shows. */
    static constexpr Controls usersControls { 0.9f, 0.8f, 0.7f, 0.6f, 0.1f, 0, 1, 1, 1 };

    /* Declared before the panel, which uses its processor and so must be destroyed first. */
    ProcessorRig rig;
    juce::StringArray movesAskedFor;
    std::optional<Kestrune_EffectPanelMain> panel;
};

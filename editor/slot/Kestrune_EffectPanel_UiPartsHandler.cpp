/*
 * Sets up the two move buttons of a band slot and ties their colour to whether the slot holds an
 * effect.
 */
#include "editor/slot/Kestrune_EffectPanel_UiPartsHandler.h"

Kestrune_EffectPanel_UiPartsHandler::Kestrune_EffectPanel_UiPartsHandler (VnParamBase& parameters, SlotAddress slot)
    : EffectSlotPanel (parameters, slot, ValueBubble::whileDragging), slotIndex (slot.slot)
{
    for (auto* button : { &upButton, &downButton })
    {
        button->setComponentID (button->getName() + juce::String (slotIndex));
        button->setLookAndFeel (&upDownLook);
        button->setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
        addAndMakeVisible (button);
    }

    // A virtual call made while the base is being constructed can't reach this class's override,
    // so the buttons get their first colour here.
    recolourForType();
}

void Kestrune_EffectPanel_UiPartsHandler::recolourForType()
{
    EffectSlotPanel::recolourForType();

    for (auto* button : { &upButton, &downButton })
        button->setColour (juce::TextButton::buttonColourId, getRow().isEffect() ? inkColour : idleButtonColour);
}

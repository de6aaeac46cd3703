/*
 * Places the move buttons and paints the numbered badge in the strip above a band slot's controls.
 * Buttons and badge take their size from the same row height, so they scale together.
 */
#include "editor/slot/Kestrune_EffectPanelMain.h"

#include "effects/EffectList.h"

Kestrune_EffectPanelMain::Kestrune_EffectPanelMain (VnParamBase& parameters, juce::Button::Listener& upDownListener,
                                                    SlotAddress slot)
    : Kestrune_EffectPanel_UiPartsHandler (parameters, slot)
{
    upButton.addListener (&upDownListener);
    downButton.addListener (&upDownListener);
}

void Kestrune_EffectPanelMain::resized()
{
    layOutControls (0.095f, 0.243f);

    const auto size = getTopRowHeight();
    upButton.setBounds (inTopRow (proportionOfWidthInt (0.85f), size));

    // Down goes midway into what is left beside Up. If Up ends at 360 in a panel 400 wide and the
    // size is 20, then 20 pixels are spare and Down starts at 370.
    const auto spareWidth = getWidth() - upButton.getRight() - size;
    downButton.setBounds (inTopRow (upButton.getRight() + spareWidth / 2, size));
}

void Kestrune_EffectPanelMain::paint (juce::Graphics& g)
{
    // The base paints first, or it could cover the badge.
    EffectSlotPanel::paint (g);
    paintBadge (g);
}

void Kestrune_EffectPanelMain::paintBadge (juce::Graphics& g) const
{
    const auto isNone = getType() == EffectType::none;
    const auto size = getTopRowHeight();
    const auto centreY = (getHeight() - getBodyHeight()) / 2;
    const juce::Rectangle badge (proportionOfWidthInt (0.014f), centreY - size / 2, size, size);

    g.setColour (isNone ? juce::Colour (0xff787878) : getRow().colour);
    g.fillRect (badge);
    g.setColour (inkColour);
    g.drawRect (badge);
    drawCaption (g, juce::String (slotIndex + 1), isNone ? inkColour : juce::Colour (0xff040404), badge, 0.9f, 0.3f);
}

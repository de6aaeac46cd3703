#include "lookandfeel/Kestrune_FxPanel_OnOffButton.h"

#include "lookandfeel/ButtonDrawing.h"

Kestrune_FxPanel_OnOffButton::Kestrune_FxPanel_OnOffButton() : SlotSwitchLook (ButtonDrawing::slotOutlineColour, 0.93f)
{
}

juce::String Kestrune_FxPanel_OnOffButton::getShownText (const juce::Button& button) const
{
    return ButtonDrawing::onOrOffText (button);
}

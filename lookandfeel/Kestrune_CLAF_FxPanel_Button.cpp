#include "lookandfeel/Kestrune_CLAF_FxPanel_Button.h"

Kestrune_CLAF_FxPanel_Button::Kestrune_CLAF_FxPanel_Button()
    : SlotSwitchLook (functionOutlineColour, functionFontFraction)
{
}

juce::String Kestrune_CLAF_FxPanel_Button::getShownText (const juce::Button& button) const
{
    return button.getButtonText();
}

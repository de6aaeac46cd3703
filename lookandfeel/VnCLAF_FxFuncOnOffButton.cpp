#include "lookandfeel/VnCLAF_FxFuncOnOffButton.h"

#include "lookandfeel/ButtonDrawing.h"

VnCLAF_FxFuncOnOffButton::VnCLAF_FxFuncOnOffButton() : SlotSwitchLook (functionOutlineColour, functionFontFraction) {}

juce::String VnCLAF_FxFuncOnOffButton::getShownText (const juce::Button& button) const
{
    if (button.getButtonText() == "pingpong")
        return ButtonDrawing::onOrOffText (button);

    return button.getButtonText() == "mtap" ? "Sprd" : "";
}

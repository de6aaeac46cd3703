#pragma once

#include "lookandfeel/SlotSwitchLook.h"

/** An effect's fourth function button. Its text names the effect, which decides what is shown. */
class VnCLAF_FxFuncOnOffButton final : public SlotSwitchLook
{
public:
    VnCLAF_FxFuncOnOffButton();

private:
    juce::String getShownText (const juce::Button&) const override;
};

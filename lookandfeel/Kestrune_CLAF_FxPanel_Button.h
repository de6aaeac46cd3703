#pragma once

#include "lookandfeel/SlotSwitchLook.h"

/** An effect's first function button, which shows its own text. */
class Kestrune_CLAF_FxPanel_Button final : public SlotSwitchLook
{
public:
    Kestrune_CLAF_FxPanel_Button();

private:
    juce::String getShownText (const juce::Button&) const override;
};

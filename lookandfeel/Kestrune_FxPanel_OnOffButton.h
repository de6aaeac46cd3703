#pragma once

#include "lookandfeel/SlotSwitchLook.h"

/** The switch that turns an effect slot on and off. */
class Kestrune_FxPanel_OnOffButton final : public SlotSwitchLook
{
public:
    Kestrune_FxPanel_OnOffButton();

private:
    juce::String getShownText (const juce::Button&) const override;
};

#pragma once

#include "editor/slot/Kestrune_EffectPanel_UiPartsHandler.h"

/** The panel of one of a band's five effect slots, with the slot's number in its corner. */
class Kestrune_EffectPanelMain final : public Kestrune_EffectPanel_UiPartsHandler
{
public:
    /** The listener hears of the buttons "Up0" to "Up4" and "Down0" to "Down4", numbered by the slot from 0. */
    Kestrune_EffectPanelMain (VnParamBase&, juce::Button::Listener& upDownListener, SlotAddress);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void paintBadge (juce::Graphics&) const;
};

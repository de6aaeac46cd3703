#pragma once

#include "editor/slot/MasterFxSlotPanel.h"

/** The titled frame around the master effect slot. */
class Kestrune_MasterFxPanel final : public Kestrune_GuiCommon
{
public:
    explicit Kestrune_MasterFxPanel (VnParamBase&);

    void handleSlotMessage (const juce::String& argument) { slotPanel.handleSlotMessage (argument); }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    MasterFxSlotPanel slotPanel;
};

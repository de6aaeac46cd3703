#pragma once

#include "editor/slot/EffectSlotPanel.h"
#include "lookandfeel/VnCLAF_UpDownButton.h"

/** The widgets of a band slot: those of every slot, and the two buttons that move it in its band's chain. */
class Kestrune_EffectPanel_UiPartsHandler : public EffectSlotPanel
{
protected:
    Kestrune_EffectPanel_UiPartsHandler (VnParamBase&, SlotAddress);

    const int slotIndex;
    VnCLAF_UpDownButton upDownLook;
    juce::TextButton upButton { "Up" }, downButton { "Down" };

private:
    void recolourForType() final;
};

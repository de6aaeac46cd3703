#pragma once

#include "editor/slot/EffectSlotPanel.h"

/** The widgets of the master slot: those of every slot, with knobs that also show their value under the mouse. */
class MasterFxSlotPanelHandler : public EffectSlotPanel
{
protected:
    explicit MasterFxSlotPanelHandler (VnParamBase& parameters)
        : EffectSlotPanel (parameters, SlotAddress::master(), ValueBubble::alsoOnHover)
    {
    }
};

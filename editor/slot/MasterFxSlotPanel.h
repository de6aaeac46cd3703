#pragma once

#include "editor/slot/MasterFxSlotPanelHandler.h"

/** The panel of the master effect slot. With no number in its corner, its top row starts further left. */
class MasterFxSlotPanel final : public MasterFxSlotPanelHandler
{
public:
    explicit MasterFxSlotPanel (VnParamBase& parameters) : MasterFxSlotPanelHandler (parameters) {}

    void resized() override { layOutControls (0.035f, 0.2f); }
};

#pragma once

#include "lookandfeel/MenuLook.h"

/** The main menu and the preset menu. */
class VnCLAF_PopupMenu final : public MenuLook
{
public:
    VnCLAF_PopupMenu();

private:
    juce::Font getItemFont (float itemHeight) const override;
};

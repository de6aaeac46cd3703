#include "lookandfeel/VnCLAF_PopupMenu.h"

#include "lookandfeel/EmbeddedFonts.h"

VnCLAF_PopupMenu::VnCLAF_PopupMenu() : MenuLook (Style {}) {}

juce::Font VnCLAF_PopupMenu::getItemFont (float itemHeight) const
{
    return EmbeddedFonts::regular (0.68f * itemHeight);
}

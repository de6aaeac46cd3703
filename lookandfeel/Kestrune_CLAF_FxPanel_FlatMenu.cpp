#include "lookandfeel/Kestrune_CLAF_FxPanel_FlatMenu.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Triangle.h"

Kestrune_CLAF_FxPanel_FlatMenu::Kestrune_CLAF_FxPanel_FlatMenu() : MenuLook (getMenuStyle()) {}

MenuLook::Style Kestrune_CLAF_FxPanel_FlatMenu::getMenuStyle()
{
    Style menu;
    menu.itemHeightFactor = 1.8f;
    menu.highlightInsetFraction = 0.01f;
    menu.showsIconsAndShortcuts = false;
    return menu;
}

juce::Font Kestrune_CLAF_FxPanel_FlatMenu::getPopupMenuFont()
{
    return { 18.0f };
}

juce::Font Kestrune_CLAF_FxPanel_FlatMenu::getItemFont (float itemHeight) const
{
    return lastComboName.isNotEmpty() ? EmbeddedFonts::medium (0.63f * itemHeight)
                                      : EmbeddedFonts::regular (0.6f * itemHeight).withStyle (juce::Font::plain);
}

void Kestrune_CLAF_FxPanel_FlatMenu::drawComboBox (juce::Graphics& g, int, int, bool, int buttonX, int buttonY,
                                                   int buttonWidth, int buttonHeight, juce::ComboBox& box)
{
    lastComboName = box.getName();

    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    ButtonDrawing::drawOutline (g, box, ButtonDrawing::slotOutlineColour);

    constexpr Triangle arrow { { 0.5f, 0.75f }, { 0.7f, 0.45f }, { 0.3f, 0.45f } };
    arrow.fill (g, juce::Rectangle<int> (buttonX, buttonY, buttonWidth, buttonHeight).toFloat(),
                box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f));
}

juce::Font Kestrune_CLAF_FxPanel_FlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    return EmbeddedFonts::bold (0.82f * (float) box.getHeight());
}

void Kestrune_CLAF_FxPanel_FlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (0, 1, box.getWidth() - box.getHeight() + 1, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

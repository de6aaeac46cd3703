#pragma once

#include "lookandfeel/MenuLook.h"

/** A slot's effect menu: the combo box and its list. */
class Kestrune_CLAF_FxPanel_FlatMenu final : public MenuLook
{
public:
    Kestrune_CLAF_FxPanel_FlatMenu();

    juce::Font getPopupMenuFont() override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonWidth, int buttonHeight, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

private:
    juce::Font getItemFont (float itemHeight) const override;

    static Style getMenuStyle();

    juce::String lastComboName; // the list is drawn without its box, and a named box has a heavier list
};

#pragma once

#include "lookandfeel/MenuLook.h"

/** The editor's default look. It draws what has no look of its own: context menus, alerts and their buttons, and
    tooltips. The editor sets its colours.
*/
class Kestrune_CLAF_Main final : public MenuLook
{
public:
    Kestrune_CLAF_Main();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType, int numButtons,
                                          juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    int getAlertWindowButtonHeight() override { return 28; }
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    juce::Font getItemFont (float itemHeight) const override;

    static Style getMenuStyle();
};

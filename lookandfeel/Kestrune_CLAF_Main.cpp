#include "lookandfeel/Kestrune_CLAF_Main.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

Kestrune_CLAF_Main::Kestrune_CLAF_Main() : MenuLook (getMenuStyle()) {}

MenuLook::Style Kestrune_CLAF_Main::getMenuStyle()
{
    Style menu;
    menu.itemHeightFactor = 1.5f;
    menu.highlightInsetFraction = 0.01f;
    menu.disabledOpacity = 0.4f;
    menu.hasRoundCorners = false;
    return menu;
}

juce::Font Kestrune_CLAF_Main::getItemFont (float itemHeight) const
{
    return EmbeddedFonts::medium (0.63f * itemHeight);
}

void Kestrune_CLAF_Main::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    g.fillAll (ButtonDrawing::fillColour (button, button.getToggleState()));
}

void Kestrune_CLAF_Main::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();
    const auto font = EmbeddedFonts::medium ((float) button.proportionOfHeight (0.8f));
    const auto colour =
        findColour (button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);

    const auto sideMargin = [&] (bool isConnected)
    {
        const auto widestMargin = juce::roundToInt (0.6f * font.getHeight());
        return std::min (widestMargin, 2 + std::min (width, height) / (isConnected ? 8 : 4));
    };

    const auto area = button.getLocalBounds()
                          .reduced (0, std::min (4, button.proportionOfHeight (0.3f)))
                          .withTrimmedLeft (sideMargin (button.isConnectedOnLeft()))
                          .withTrimmedRight (sideMargin (button.isConnectedOnRight()));

    drawFittedLine (g, button.getButtonText(), font, colour, area,
                    juce::Font::getDefaultMinimumHorizontalScaleFactor());
}

juce::AlertWindow* Kestrune_CLAF_Main::createAlertWindow (const juce::String& title, const juce::String& message,
                                                          const juce::String& button1, const juce::String& button2,
                                                          const juce::String& button3,
                                                          juce::MessageBoxIconType iconType, int numButtons,
                                                          juce::Component* associatedComponent)
{
    return LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, iconType, numButtons,
                                              associatedComponent);
}

void Kestrune_CLAF_Main::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                       const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    LookAndFeel_V2::drawAlertBox (g, alert, textArea, textLayout);

    const auto bounds = alert.getLocalBounds();
    const auto bottom = (float) bounds.getHeight();

    juce::Path sheen;
    sheen.addQuadrilateral (0.0f, 0.0f, (float) bounds.proportionOfWidth (0.55f), 0.0f,
                            (float) bounds.proportionOfWidth (0.1f), bottom, 0.0f, bottom);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillPath (sheen);
}

juce::Font Kestrune_CLAF_Main::getAlertWindowTitleFont()
{
    return EmbeddedFonts::medium (11.2f);
}

juce::Font Kestrune_CLAF_Main::getAlertWindowMessageFont()
{
    return EmbeddedFonts::medium (19.6f);
}

juce::Font Kestrune_CLAF_Main::getAlertWindowFont()
{
    return EmbeddedFonts::medium (14.0f);
}

void Kestrune_CLAF_Main::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    LookAndFeel_V2::drawTooltip (g, text, width, height);
}

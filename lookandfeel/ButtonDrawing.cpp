/*
 * Holds the small drawing steps that button looks combine: picking colours, outlining a component
 * and placing its text. Nothing is stored here; all of it comes from the arguments.
 */
#include "lookandfeel/ButtonDrawing.h"

#include "lookandfeel/FittedText.h"

juce::Colour ButtonDrawing::fillColour (const juce::Button& button, bool isOn)
{
    // Asked of the button, so a colour set on it wins over the one from its look.
    return button.findColour (isOn ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);
}

juce::Colour ButtonDrawing::textColour (const juce::Button& button, bool isOn)
{
    return button.findColour (isOn ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
}

void ButtonDrawing::drawOutline (juce::Graphics& g, const juce::Component& component, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRect (component.getLocalBounds());
}

void ButtonDrawing::drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                              juce::Rectangle<int> area)
{
    // Text that is too wide may be squeezed to 30% of its width.
    drawFittedLine (g, text, font, colour, area, 0.3f);
}

juce::Rectangle<int> ButtonDrawing::textArea (const juce::Button& button)
{
    return button.getLocalBounds().reduced (2, 1);
}

juce::String ButtonDrawing::onOrOffText (const juce::Button& button)
{
    return button.getToggleState() ? "ON" : "OFF";
}

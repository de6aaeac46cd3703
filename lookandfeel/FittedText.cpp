/*
 * Draws one line of text with a line limit of 1; the font and colour stay set on the graphics
 * context afterwards.
 */
#include "lookandfeel/FittedText.h"

void drawFittedLine (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                     juce::Rectangle<int> area, float minimumHorizontalScale, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (colour);
    g.drawFittedText (text, area, justification, 1, minimumHorizontalScale);
}

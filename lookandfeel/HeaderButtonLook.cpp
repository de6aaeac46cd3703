/*
 * Paints header buttons as a flat fill with bold text on top, both coloured by whether the button
 * is pressed and not by its toggle state.
 */
#include "lookandfeel/HeaderButtonLook.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"

using namespace ButtonDrawing;

void HeaderButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool isOver,
                                             bool isDown)
{
    // Hovering brightens the fill only until the press, which then shows its own colour unaltered.
    g.fillAll (brightenedIf (isOver && ! isDown, fillColour (button, isDown)));
}

void HeaderButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    drawText (g, button.getButtonText(), getHeaderFont (button), textColour (button, button.isMouseButtonDown()),
              textArea (button));
}

juce::Colour HeaderButtonLook::brightenedIf (bool isOver, juce::Colour colour)
{
    return isOver ? colour.brighter (0.2f) : colour;
}

juce::Font HeaderButtonLook::getHeaderFont (const juce::Button& button)
{
    // The text grows with the button: a height of 20 gives 17.2.
    return EmbeddedFonts::bold (0.86f * (float) button.getHeight());
}

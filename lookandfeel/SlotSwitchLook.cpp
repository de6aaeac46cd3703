#include "lookandfeel/SlotSwitchLook.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"

using namespace ButtonDrawing;

SlotSwitchLook::SlotSwitchLook (juce::Colour outline, float fontHeightFraction)
    : outlineColour (outline), fontFraction (fontHeightFraction)
{
}

void SlotSwitchLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    g.fillAll (fillColour (button, button.getToggleState()));
    drawOutline (g, button, outlineColour);
}

void SlotSwitchLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    drawText (g, getShownText (button), EmbeddedFonts::medium (fontFraction * (float) button.getHeight()),
              textColour (button, button.getToggleState()), textArea (button));
}

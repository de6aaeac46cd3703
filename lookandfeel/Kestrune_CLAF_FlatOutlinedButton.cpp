#include "lookandfeel/Kestrune_CLAF_FlatOutlinedButton.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"

using namespace ButtonDrawing;

void Kestrune_CLAF_FlatOutlinedButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                             const juce::Colour&, bool isOver, bool)
{
    if (isOver)
        drawOutline (g, button, juce::Colour (0xffaaaaaa));
}

void Kestrune_CLAF_FlatOutlinedButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText() == "On/Off Button" ? onOrOffText (button) : button.getButtonText();

    drawText (g, text, EmbeddedFonts::medium (0.83f * (float) button.getHeight()),
              juce::Colour (button.getToggleState() ? 0xffdddddd : 0xff5f5f5f), textArea (button));
}

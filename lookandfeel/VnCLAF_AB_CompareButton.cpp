#include "lookandfeel/VnCLAF_AB_CompareButton.h"

#include "lookandfeel/ButtonDrawing.h"

using namespace ButtonDrawing;

void VnCLAF_AB_CompareButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                    bool isOver, bool)
{
    const auto drawHalf = [&] (const char* letter, juce::Rectangle<int> area, bool isSelected)
    {
        g.setColour (brightenedIf (isOver, fillColour (button, isSelected)));
        g.fillRect (area);
        drawText (g, letter, getHeaderFont (button), textColour (button, isSelected), area);
    };

    const auto bounds = button.getLocalBounds();
    const auto half = bounds.getWidth() / 2;
    drawHalf ("A", bounds.withWidth (half), ! button.getToggleState());
    drawHalf ("B", bounds.withTrimmedLeft (half), button.getToggleState());
}

#include "lookandfeel/Kestrune_CLAF_PlusMinusButton.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/EmbeddedFonts.h"

using namespace ButtonDrawing;

void Kestrune_CLAF_PlusMinusButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                          bool, bool)
{
    const auto bounds = button.getLocalBounds();
    const auto half = bounds.getWidth() / 2;
    const auto plusArea = bounds.withTrimmedRight (half);
    const auto minusArea = bounds.withTrimmedLeft (half);
    const auto isMinus = button.getToggleState();

    g.fillAll (juce::Colour (0xff020202));
    g.setColour (fillColour (button, true));
    g.drawRect ((isMinus ? minusArea : plusArea).reduced (1));

    const auto plusFont = EmbeddedFonts::medium ((float) bounds.proportionOfHeight (0.9f));
    const auto minusFont = EmbeddedFonts::medium ((float) bounds.proportionOfHeight (0.94f));
    drawText (g, "+", plusFont, textColour (button, ! isMinus), plusArea);
    drawText (g, "-", minusFont, textColour (button, isMinus), minusArea);
}

#include "lookandfeel/VnCLAF_PresetNameLabel.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

void VnCLAF_PresetNameLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawFittedLine (g, label.getText(), EmbeddedFonts::bold (0.9f * (float) label.getHeight()),
                    label.findColour (juce::Label::textColourId),
                    label.getBorderSize().subtractedFrom (label.getLocalBounds()), 0.5f);
}

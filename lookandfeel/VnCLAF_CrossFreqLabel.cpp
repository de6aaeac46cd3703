#include "lookandfeel/VnCLAF_CrossFreqLabel.h"

#include "effects/dsp/ControlMaps.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

namespace
{
juce::String formatFrequency (float frequencyHz)
{
    const auto tenths = (int) std::floor (10.0f * frequencyHz);
    const auto decimal = tenths % 10 != 0 ? "." + juce::String (tenths % 10) : juce::String();

    return juce::String (tenths / 10) + decimal + "Hz";
}
} // namespace

void VnCLAF_CrossFreqLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds();

    g.setColour (juce::Colour (0xff333333));
    g.fillRoundedRectangle (bounds.toFloat(), 4.0f);

    drawFittedLine (g, getFrequencyText (label), EmbeddedFonts::boldItalic (0.93f * (float) bounds.getHeight()),
                    label.findColour (juce::Label::textColourId),
                    bounds.withTrimmedBottom (bounds.proportionOfHeight (0.03f)), 0.5f, label.getJustificationType());
}

juce::String VnCLAF_CrossFreqLabel::getFrequencyText (juce::Label& label)
{
    const auto value = (float) label.getTextValue().getValue();

    if (label.getName() == "low/mid")
        return formatFrequency (mapToLowMidHz (value));

    if (label.getName() == "mid/high")
        return formatFrequency (mapToMidHighHz (value));

    return {};
}

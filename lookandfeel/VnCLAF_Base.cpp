#include "lookandfeel/VnCLAF_Base.h"

#include "lookandfeel/EmbeddedFonts.h"

juce::Typeface::Ptr VnCLAF_Base::getTypefaceForFont (const juce::Font& font)
{
    return EmbeddedFonts::createTypeface (font.getTypefaceName());
}

void VnCLAF_Base::drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>& tip,
                              const juce::Rectangle<float>& body)
{
    // The inherited drawing reads its colours from the bubble.
    bubble.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xaa000000));
    bubble.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffdddddd));
    LookAndFeel_V4::drawBubble (g, bubble, tip, body);
}

juce::Font VnCLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    return EmbeddedFonts::medium (0.28f * (float) slider.getHeight());
}

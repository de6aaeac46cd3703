/*
 * Draws a knob whose neutral position is at the top: a ring split there, a mark pointing at the
 * gap, and signs for the two directions. The shared settings go to KnobLook, and the ring and
 * labels are supplied through its overrides.
 */
#include "lookandfeel/Kestrune_CLAF_BipolarKnob.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

Kestrune_CLAF_BipolarKnob::Kestrune_CLAF_BipolarKnob() : KnobLook ({ juce::Colour (0xff6c6c6c), 0.12f, 0.05f, 0.08f })
{
}

juce::Path Kestrune_CLAF_BipolarKnob::createRing (const Dial& dial, juce::Rectangle<int> sliderBounds) const
{
    // 2 pi is twelve o'clock, so the halves leave a gap of 0.05 pi on either side of it and reach
    // equally far down, 0.7 pi each way.
    auto ring = dial.createArc (1.3f, 1.95f, ringInnerProportion);
    ring.addPath (dial.createArc (2.05f, 2.7f, ringInnerProportion));

    const juce::Point<float> markTip (dial.centre.x, (float) sliderBounds.proportionOfHeight (0.095f));
    ring.addTriangle (sliderBounds.getRelativePoint (0.44f, 0.0f).toFloat(),
                      sliderBounds.getRelativePoint (0.56f, 0.0f).toFloat(), markTip);
    return ring;
}

void Kestrune_CLAF_BipolarKnob::drawKnobLabels (juce::Graphics& g, const juce::Slider& slider, const Dial& dial) const
{
    const auto bounds = slider.getLocalBounds();
    const auto captionArea = bounds.withTrimmedTop (bounds.proportionOfHeight (0.8f));
    // On a knob 100 high the caption area is 20 and the font 21.
    const auto captionFont = EmbeddedFonts::medium ((float) captionArea.proportionOfHeight (1.05f));
    drawKnobCaption (g, slider, captionFont, captionArea);

    // Both signs share one area and are pushed to its opposite ends, so the inset moves them
    // symmetrically.
    const auto drawSigns =
        [&] (const char* left, const char* right, const juce::Font& font, float insetOfRadius, float heightFraction)
    {
        const auto colour = slider.findColour (juce::Slider::textBoxTextColourId).withAlpha (0.8f);
        const auto area = bounds.reduced (juce::roundToInt (insetOfRadius * dial.radius), 0)
                              .withY (bounds.proportionOfHeight (0.64f))
                              .withHeight (bounds.proportionOfHeight (heightFraction));

        drawFittedLine (g, left, font, colour, area, 0.5f, juce::Justification::left);
        drawFittedLine (g, right, font, colour, area, 0.5f, juce::Justification::right);
    };

    // The name is tested first, so a pan knob gets letters whatever its suffix. Knobs in Hz get no
    // signs.
    if (slider.getName() == "Pan")
        drawSigns ("L", "R", captionFont.withHeight (0.14f * (float) bounds.getHeight()), 0.24f, 0.2f);
    else if (slider.getTextValueSuffix() != "Hz")
        drawSigns ("-", "+", captionFont, 0.2f, 0.14f);
}

#include "lookandfeel/KnobLook.h"

#include "lookandfeel/FittedText.h"

namespace
{
juce::Path createBrackets (juce::Rectangle<float> bounds, float legLength)
{
    juce::Path brackets;

    for (const auto corner :
         { bounds.getTopLeft(), bounds.getTopRight(), bounds.getBottomLeft(), bounds.getBottomRight() })
    {
        const auto inwards = bounds.getCentre() - corner;
        brackets.startNewSubPath (corner.translated (std::copysign (legLength, inwards.x), 0.0f));
        brackets.lineTo (corner);
        brackets.lineTo (corner.translated (0.0f, std::copysign (legLength, inwards.y)));
    }

    return brackets;
}

juce::Rectangle<float> narrowed (juce::Rectangle<float> disc, float fractionOfWidth)
{
    return disc.reduced (fractionOfWidth * disc.getWidth());
}

void fillDisc (juce::Graphics& g, juce::Rectangle<float> disc, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (disc);
}
} // namespace

KnobLook::KnobLook (const Style& knobStyle) : style (knobStyle) {}

void KnobLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                 float startAngle, float endAngle, juce::Slider& slider)
{
    if (width != geometry.width)
        geometry = createGeometry ({ x, y, width, height }, slider.getLocalBounds());

    if (slider.isMouseOverOrDragging() && slider.isEnabled())
    {
        const auto lineWidth = std::max (style.bracketLineFraction * (float) width, 1.0f);
        g.setColour (style.bracketColour);
        g.strokePath (geometry.brackets, juce::PathStrokeType (lineWidth));
    }

    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.fillPath (geometry.ring);

    fillDisc (g, geometry.shadowDisc, juce::Colour (0xff070707));
    fillDisc (g, geometry.bodyDisc, juce::Colour (0xff3a3a3a));
    drawKnobBody (g, slider.findColour (juce::Slider::thumbColourId));

    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    g.fillPath (geometry.pointer, geometry.dial.turnedTo (juce::jmap (position, startAngle, endAngle)));

    drawKnobLabels (g, slider, geometry.dial);
}

KnobLook::Geometry KnobLook::createGeometry (juce::Rectangle<int> area, juce::Rectangle<int> sliderBounds) const
{
    Geometry shapes;
    shapes.width = area.getWidth();
    shapes.dial = Dial (area, 0.4f);
    shapes.ring = createRing (shapes.dial, sliderBounds);
    shapes.shadowDisc = narrowed (shapes.dial.getSquare (shapes.ring.getBounds().getWidth()), 0.08f);
    shapes.bodyDisc = narrowed (shapes.shadowDisc, 0.02f);
    shapes.pointer.addRectangle (juce::Rectangle<float> (-0.12f, -0.8f, 0.24f, 0.2f) * shapes.dial.radius);
    shapes.brackets =
        createBrackets (sliderBounds.toFloat(), (float) sliderBounds.proportionOfWidth (style.bracketLegFraction));
    return shapes;
}

void KnobLook::drawKnobBody (juce::Graphics& g, juce::Colour capColour) const
{
    const auto body = geometry.bodyDisc;
    const auto size = body.getWidth();

    juce::Path shadowCaster;
    shadowCaster.addEllipse (narrowed (body, 0.03f));
    juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 4, { (int) (0.1f * size), (int) (0.15f * size) })
        .drawForPath (g, shadowCaster);

    fillDisc (g, body, juce::Colour (0xff171717));

    // Measured from the slider's corner and not from the body's, so the light comes from the upper left.
    g.setGradientFill (
        { juce::Colour (0xb34d4d4d), 0.5f * size, 0.5f * size, juce::Colour (0xb3212121), 0.5f * size, size, true });
    g.fillEllipse (body);

    const auto top = narrowed (body, 0.07f);
    fillDisc (g, top, juce::Colour (0xff2a2a2a));
    fillDisc (g, narrowed (top, style.capMarginFraction), capColour);
}

void KnobLook::drawKnobCaption (juce::Graphics& g, const juce::Slider& slider, const juce::Font& font,
                                juce::Rectangle<int> area)
{
    drawFittedLine (g, slider.getName(), font, slider.findColour (juce::Slider::textBoxTextColourId), area, 0.5f);
}

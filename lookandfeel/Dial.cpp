/*
 * Works out a knob's geometry from one centre and radius, which the arcs, squares and transforms
 * all share.
 */
#include "lookandfeel/Dial.h"

// Only the height sets the radius: an area 100 high gives 37, however wide it is.
Dial::Dial (juce::Rectangle<int> area, float centreHeightFraction)
    : centre (area.toFloat().getRelativePoint (0.5f, centreHeightFraction)), radius (0.37f * (float) area.getHeight())
{
}

juce::Path Dial::createArc (float fromPi, float toPi, float innerProportion) const
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    juce::Path arc;
    arc.addPieSegment (getSquare (2.0f * radius), fromPi * pi, toPi * pi, innerProportion);
    return arc;
}

juce::AffineTransform Dial::turnedTo (float angle) const
{
    // Rotation has to come first, while the shape is still about the origin.
    return juce::AffineTransform::rotation (angle).translated (centre);
}

juce::Rectangle<float> Dial::getSquare (float side) const
{
    return juce::Rectangle<float> (side, side).withCentre (centre);
}

#pragma once

#include <juce_graphics/juce_graphics.h>

/** The circle that a knob is drawn around. Angles run clockwise from twelve o'clock. */
struct Dial
{
    Dial() = default;

    /** Centred across the area, at a fraction of its height. */
    Dial (juce::Rectangle<int> area, float centreHeightFraction);

    /** A stretch of the circle's rim between two angles, given as multiples of pi. */
    juce::Path createArc (float fromPi, float toPi, float innerProportion) const;

    /** Takes a shape drawn upright about the origin to its place on the dial. */
    juce::AffineTransform turnedTo (float angle) const;

    juce::Rectangle<float> getSquare (float side) const;

    juce::Point<float> centre;
    float radius = 0.0f;
};

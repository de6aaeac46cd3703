#pragma once

#include <juce_graphics/juce_graphics.h>

/** A triangle whose corners are fractions of some area's width and height. */
struct Triangle
{
    juce::Point<float> a, b, c;

    /** An area in whole pixels gives corners on whole pixels. */
    template <typename Coordinate>
    void fill (juce::Graphics& g, juce::Rectangle<Coordinate> area, juce::Colour colour) const
    {
        const auto place = [area] (juce::Point<float> p) { return area.getRelativePoint (p.x, p.y).toFloat(); };

        juce::Path path;
        path.addTriangle (place (a), place (b), place (c));
        g.setColour (colour);
        g.fillPath (path);
    }
};

/*
 * Draws widgets or plain paint calls into images and asks simple questions about their pixels. The
 * questions all go through boundsWhere, whose empty result means that no pixel matched.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A widget that wears a look of its own. */
template <typename Widget, typename Look>
struct Dressed final : Widget
{
    Dressed (int width, int height)
    {
        this->setLookAndFeel (&look);
        this->setSize (width, height);
    }

    /* The look is a member, so it is destroyed before the Widget base. The widget has to let go of
       it first, or it would be left with a look that no longer exists. */
    ~Dressed() override { this->setLookAndFeel (nullptr); }

    Look look;
};

template <typename Paint>
juce::Image render (int width, int height, Paint&& paint)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    paint (g);
    return image;
}

inline juce::Image render (juce::Component& widget)
{
    return widget.createComponentSnapshot (widget.getLocalBounds());
}

/** The smallest rectangle around the pixels that pass a test; empty when there are none. */
template <typename Predicate>
juce::Rectangle<int> boundsWhere (const juce::Image& image, Predicate&& matches)
{
    /* A union with an empty rectangle gives the other one, so the starting value does not pull the
       bounds towards the origin. */
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (matches (x, y))
                bounds = bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}

/* The match is exact, alpha included, so smoothed edges do not count. */
inline juce::Rectangle<int> boundsOfColour (const juce::Image& image, juce::Colour colour)
{
    return boundsWhere (image, [&] (int x, int y) { return image.getPixelAt (x, y) == colour; });
}

inline bool shows (const juce::Image& image, juce::Colour colour)
{
    return ! boundsOfColour (image, colour).isEmpty();
}

/* Only the pixels inside a are visited, so both images should have the same size. */
inline bool looksTheSame (const juce::Image& a, const juce::Image& b)
{
    return boundsWhere (a, [&] (int x, int y) { return a.getPixelAt (x, y) != b.getPixelAt (x, y); }).isEmpty();
}

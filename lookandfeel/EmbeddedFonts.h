#pragma once

#include <juce_graphics/juce_graphics.h>

/** The typefaces compiled into the module, and the fonts that the editor draws with. */
namespace EmbeddedFonts
{
/** A new typeface for a name, matched exactly. Any other name gets the fallback face. */
juce::Typeface::Ptr createTypeface (const juce::String& typefaceName);

/*  Each name stands for one file, so a style flag changes nothing in what is drawn. */
juce::Font regular (float height);
juce::Font medium (float height);
juce::Font bold (float height);
juce::Font boldItalic (float height);
juce::Font handwritten (float height);
} // namespace EmbeddedFonts

/*
 * Turns typeface names into the font files embedded in the binary. The helpers at the end only
 * build fonts that carry such a name; the font data itself is looked up in createTypeface().
 * Several names may share one file.
 */
#include "lookandfeel/EmbeddedFonts.h"

#include <BinaryData.h>

namespace
{
using namespace BinaryData;

struct FontFile
{
    const char* typefaceName;
    // A reference to the pointer in BinaryData, so the address is read when a typeface is created
    // and not when the table is built.
    const char* const& data;
    int numBytes;
};

/** Some names are served by a stand-in; resources/README.md lists them. */
const FontFile fontFiles[] {
    { "Robot Bold", RobotoBold_ttf, RobotoBold_ttfSize },
    { "Robot Medium", RobotoMedium_ttf, RobotoMedium_ttfSize },
    { "Robot Medium Italic", RobotoMediumItalic_ttf, RobotoMediumItalic_ttfSize },
    { "Robot Regular", RobotoRegular_ttf, RobotoRegular_ttfSize },
    { "Robot Bold Italic", RobotoBoldItalic_ttf, RobotoBoldItalic_ttfSize },
    { "DSEG7ClassicMini Regular", DSEG7ClassicBold_ttf, DSEG7ClassicBold_ttfSize },
    { "DSEG14ClassicMini Regular", DSEG14ClassicMiniRegular_ttf, DSEG14ClassicMiniRegular_ttfSize },
    { "Arrows", LeagueSpartanBold_otf, LeagueSpartanBold_otfSize },
    { "Nevis", LeagueSpartanBold_otf, LeagueSpartanBold_otfSize },
    { "Kanit Regular", KanitRegular_ttf, KanitRegular_ttfSize },
    { "Kanit Medium", KanitMedium_ttf, KanitMedium_ttfSize },
    { "Kanit Bold", KanitBold_ttf, KanitBold_ttfSize },
    { "Kanit SemiBold", KanitSemiBold_ttf, KanitSemiBold_ttfSize },
    { "Kanit Black", KanitBlack_ttf, KanitBlack_ttfSize },
    { "Refusetr", LeagueSpartanBold_otf, LeagueSpartanBold_otfSize },
    { "Claire Hand Regular", ComicNeueRegular_otf, ComicNeueRegular_otfSize },
    { "Claire Hand Bold", ComicNeueBold_otf, ComicNeueBold_otfSize },
    { "Norican", NoricanRegular_ttf, NoricanRegular_ttfSize },
    { "Gloria", GloriaHallelujah_ttf, GloriaHallelujah_ttfSize },
};

// Kept out of the table, so the search never compares its name.
const FontFile fallbackFile { "", QuicksandRegular_ttf, QuicksandRegular_ttfSize };
} // namespace

juce::Typeface::Ptr EmbeddedFonts::createTypeface (const juce::String& typefaceName)
{
    // The comparison is case-sensitive, so "robot bold" does not find "Robot Bold" and ends at the
    // fallback.
    const auto* match = std::find_if (std::begin (fontFiles), std::end (fontFiles),
                                      [&] (const FontFile& file) { return typefaceName == file.typefaceName; });
    // Where nothing matches, the search returns the end of the table, which must not be
    // dereferenced.
    const auto& file = match != std::end (fontFiles) ? *match : fallbackFile;

    return juce::Typeface::createSystemTypefaceFor (file.data, (size_t) file.numBytes);
}

juce::Font EmbeddedFonts::regular (float height)
{
    // This name, like those below, has to be spelled as in fontFiles. With any other spelling
    // createTypeface() returns the fallback face instead of reporting an error.
    return { "Robot Regular", height, juce::Font::bold };
}

juce::Font EmbeddedFonts::medium (float height)
{
    return { "Robot Medium", height, juce::Font::bold };
}

juce::Font EmbeddedFonts::bold (float height)
{
    return { "Robot Bold", height, juce::Font::bold };
}

juce::Font EmbeddedFonts::boldItalic (float height)
{
    return { "Robot Bold Italic", height, juce::Font::italic };
}

juce::Font EmbeddedFonts::handwritten (float height)
{
    return { "Gloria", height, juce::Font::bold };
}

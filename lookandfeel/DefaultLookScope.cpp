#include "lookandfeel/DefaultLookScope.h"

namespace
{
/** Oldest first. */
juce::Array<const DefaultLookScope*> liveScopes;

/** JUCE remembers typefaces, glyphs and laid-out texts by font name, whichever look resolved the name. */
void forgetResolvedFonts()
{
    juce::Typeface::clearTypefaceCache();

    // The fitted texts hold on to their typefaces and cannot be cleared, only crowded out.
    constexpr auto numTextsRemembered = 128;
    const juce::Image pixel (juce::Image::SingleChannel, 1, 1, true, juce::SoftwareImageType());
    const juce::Graphics g (pixel);

    for (int width = 1; width <= numTextsRemembered; ++width)
        g.drawFittedText (" ", { width, 1 }, juce::Justification::left, 1);
}
} // namespace

DefaultLookScope::DefaultLookScope (juce::LookAndFeel& lookToInstall) : look (lookToInstall)
{
    const auto isFirst = liveScopes.isEmpty();
    liveScopes.add (this);

    // Where memory runs out, the look that was the default is again.
    try
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&look);

        if (isFirst)
            forgetResolvedFonts();
    }
    catch (...)
    {
        leave();
        throw;
    }
}

DefaultLookScope::~DefaultLookScope()
{
    // The other windows rebuild what depends on the look; where that finds no memory, the look has passed all the same.
    try
    {
        leave();
    }
    catch (const std::bad_alloc&)
    {
    }
}

void DefaultLookScope::leave()
{
    liveScopes.removeFirstMatchingValue (this);
    juce::LookAndFeel::setDefaultLookAndFeel (liveScopes.isEmpty() ? nullptr : &liveScopes.getLast()->look);
}

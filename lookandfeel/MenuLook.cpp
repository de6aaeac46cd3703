#include "lookandfeel/MenuLook.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

using juce::PopupMenu;

MenuLook::MenuLook (const Style& menuStyle) : style (menuStyle) {}

void MenuLook::preparePopupMenuWindow (juce::Component& window)
{
    isWindowOpaque = window.isOpaque();
}

void MenuLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Where windows cannot be translucent JUCE lays white under the menu, which would wash it out and light its
    // corners.
    if (isWindowOpaque)
        g.fillAll (juce::Colour (0xff323232));

    if (! style.hasRoundCorners)
    {
        VnCLAF_Base::drawPopupMenuBackground (g, width, height);
        return;
    }

    constexpr auto cornerSize = 4.0f;
    const juce::Rectangle<float> bounds ((float) width, (float) height);

    g.setColour (findColour (PopupMenu::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (findColour (PopupMenu::textColourId).withAlpha (0.6f));
    g.drawRoundedRectangle (bounds, cornerSize, 1.0f);
}

void MenuLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                                  bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                                  const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                  const juce::Colour* itemColour)
{
    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    auto row = area.reduced (1);
    auto colour = itemColour != nullptr ? *itemColour : findColour (PopupMenu::textColourId);

    if (isHighlighted)
    {
        g.setColour (findColour (PopupMenu::highlightedBackgroundColourId));
        g.fillRect (row.reduced (row.proportionOfWidth (style.highlightInsetFraction), 0));
        colour = findColour (PopupMenu::highlightedTextColourId);
    }

    if (! isActive && ! isTicked)
        colour = colour.withAlpha (style.disabledOpacity);

    const auto margin = row.removeFromLeft (row.getHeight() * 5 / 4).reduced (3);

    if (icon != nullptr && style.showsIconsAndShortcuts)
        icon->drawWithin (g, margin.withWidth (margin.getWidth() / 2).toFloat(),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);

    g.setColour (colour);

    if (hasSubMenu)
        drawSubMenuArrow (g, row);

    row.removeFromRight (area.proportionOfWidth (0.05f));
    const auto textArea = row.withY (0).withTrimmedTop (row.proportionOfHeight (0.1f));
    drawFittedLine (g, text, getItemFont ((float) area.getHeight()), colour, textArea, 0.01f,
                    juce::Justification::centredLeft);

    if (shortcutKeyText.isNotEmpty() && style.showsIconsAndShortcuts)
        drawShortcut (g, shortcutKeyText, textArea, area.getHeight());
}

void MenuLook::drawSeparator (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto lineY = juce::roundToInt (0.5f * (float) area.getHeight() - 0.5f);

    g.setColour (findColour (PopupMenu::textColourId).withAlpha (0.3f));
    g.fillRect (area.reduced (5, 0).withTrimmedTop (lineY).withHeight (1));
}

void MenuLook::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row)
{
    const auto size = 0.6f * getPopupMenuFont().getAscent();
    const auto x = (float) row.removeFromRight ((int) size).getX();
    const auto y = (float) row.getCentreY();

    juce::Path arrow;
    arrow.addTriangle (x, y - 0.5f * size, x, y + 0.5f * size, x + 0.6f * size, y);
    g.fillPath (arrow);
}

void MenuLook::drawShortcut (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> textArea, int itemHeight)
{
    const auto font = getPopupMenuFont();
    const auto height = 0.75f * std::min (font.getHeight(), (float) itemHeight / 0.7f);

    g.setFont (font.withHeight (height).withHorizontalScale (0.95f));
    g.drawText (text, textArea, juce::Justification::centredRight);
}

void MenuLook::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                           const juce::String& sectionName)
{
    const auto font = EmbeddedFonts::medium ((float) area.proportionOfHeight (0.5f)).withStyle (juce::Font::italic);
    drawFittedLine (g, sectionName, font, findColour (PopupMenu::headerTextColourId), area, 0.3f);
}

void MenuLook::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardItemHeight,
                                          int& idealWidth, int& idealHeight)
{
    const auto itemHeight = (int) (style.itemHeightFactor * (float) standardItemHeight);
    VnCLAF_Base::getIdealPopupMenuItemSize (text, isSeparator, itemHeight, idealWidth, idealHeight);

    if (isSeparator && standardItemHeight > 0)
        idealHeight = standardItemHeight / 2;
}

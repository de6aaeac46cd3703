#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** What the three menu looks share: the background, the items and their sizes. The colours are the look's own.

    A ticked item shows no tick; it only escapes the dimming of a disabled one.
*/
class MenuLook : public VnCLAF_Base
{
public:
    void preparePopupMenuWindow (juce::Component& window) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* itemColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardItemHeight, int& idealWidth,
                                    int& idealHeight) override;

protected:
    struct Style
    {
        float itemHeightFactor = 1.0f;       // times the menu's standard item height
        float highlightInsetFraction = 0.0f; // of the item's width, on each side
        float disabledOpacity = 0.3f;
        bool hasRoundCorners = true;
        bool showsIconsAndShortcuts = true;
    };

    explicit MenuLook (const Style&);

    virtual juce::Font getItemFont (float itemHeight) const = 0;

private:
    void drawSeparator (juce::Graphics&, juce::Rectangle<int> area) const;
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& row); // takes its room from the row
    void drawShortcut (juce::Graphics&, const juce::String& text, juce::Rectangle<int> textArea, int itemHeight);

    const Style style;
    bool isWindowOpaque = false;
};

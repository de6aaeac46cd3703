#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** What the switches of an effect slot share: a flat box and a text, both coloured by the toggle state. */
class SlotSwitchLook : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;

protected:
    SlotSwitchLook (juce::Colour outline, float fontHeightFraction);

    virtual juce::String getShownText (const juce::Button&) const = 0;

    static inline const juce::Colour functionOutlineColour { 0xff080808 };
    static constexpr float functionFontFraction = 0.85f;

private:
    const juce::Colour outlineColour;
    const float fontFraction;
};

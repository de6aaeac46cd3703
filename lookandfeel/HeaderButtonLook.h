#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** What the header's buttons share: a flat fill that answers the mouse, and bold text. */
class HeaderButtonLook : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;

protected:
    static juce::Colour brightenedIf (bool isOver, juce::Colour);
    static juce::Font getHeaderFont (const juce::Button&);
};

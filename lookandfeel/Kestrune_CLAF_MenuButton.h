#pragma once

#include "lookandfeel/HeaderButtonLook.h"

/** The header's version, menu and preset buttons. The texts "<" and ">" are shown as triangles. */
class Kestrune_CLAF_MenuButton final : public HeaderButtonLook
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;
};

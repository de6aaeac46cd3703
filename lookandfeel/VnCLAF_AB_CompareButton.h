#pragma once

#include "lookandfeel/HeaderButtonLook.h"

/** The A/B button: the half "A" is lit while the toggle is off, the half "B" while it is on. */
class VnCLAF_AB_CompareButton final : public HeaderButtonLook
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

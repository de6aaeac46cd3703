#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** The buttons that step through the effects: a box with a triangle for the texts "<" and ">". */
class VnCLAF_ArrowButton final : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

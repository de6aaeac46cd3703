#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** The buttons that move a slot in its chain: a triangle for the names "Up" and "Down". */
class VnCLAF_UpDownButton final : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

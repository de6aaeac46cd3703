#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** An effect's second and third function buttons: "+" is framed while the toggle is off, "-" while it is on. */
class Kestrune_CLAF_PlusMinusButton final : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** The switches of the band, in/out and EQ panels: bare text, lit while on and framed under the mouse. */
class Kestrune_CLAF_FlatOutlinedButton final : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;
};

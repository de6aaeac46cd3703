#pragma once

#include "lookandfeel/Icons.h"
#include "lookandfeel/VnCLAF_Base.h"

/** The in/out lock: a padlock at the button's left end, closed while the toggle is on. */
class VnCLAF_LockButton final : public VnCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;

private:
    const juce::Path closedPadlock = Icons::closedPadlock();
    const juce::Path openPadlock = Icons::openPadlock();
};

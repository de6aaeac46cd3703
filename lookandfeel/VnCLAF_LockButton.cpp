#include "lookandfeel/VnCLAF_LockButton.h"

#include "lookandfeel/ButtonDrawing.h"

void VnCLAF_LockButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool)
{
    const auto isLocked = button.getToggleState();
    const auto side = button.getHeight();
    const auto padlock = Icons::fitted (isLocked ? closedPadlock : openPadlock, { side, side });

    g.setColour (ButtonDrawing::fillColour (button, isLocked));
    g.fillPath (padlock);

    if (isOver)
    {
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.strokePath (padlock, juce::PathStrokeType (1.0f));
    }
}

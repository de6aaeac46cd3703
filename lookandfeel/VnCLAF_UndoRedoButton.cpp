#include "lookandfeel/VnCLAF_UndoRedoButton.h"

#include "lookandfeel/ButtonDrawing.h"

void VnCLAF_UndoRedoButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    const auto bounds = button.getLocalBounds();
    const auto area =
        bounds.reduced (std::max (2, bounds.proportionOfWidth (0.1f)), std::max (2, bounds.proportionOfHeight (0.12f)));
    auto arrow = redoArrow;

    if (button.getComponentID() == "undo")
        arrow.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f));

    g.setColour (isDown ? juce::Colours::white : ButtonDrawing::textColour (button, false));
    g.fillPath (Icons::fitted (arrow, area));
}

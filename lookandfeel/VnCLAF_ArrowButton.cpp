#include "lookandfeel/VnCLAF_ArrowButton.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/Triangle.h"

using namespace ButtonDrawing;

namespace
{
constexpr Triangle previous { { 0.25f, 0.5f }, { 0.75f, 0.25f }, { 0.75f, 0.75f } };
constexpr Triangle next { { 0.75f, 0.5f }, { 0.25f, 0.25f }, { 0.25f, 0.75f } };
} // namespace

void VnCLAF_ArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                               bool isDown)
{
    g.fillAll (fillColour (button, isDown));
    drawOutline (g, button, slotOutlineColour);

    if (const auto text = button.getButtonText(); text == "<" || text == ">")
        (text == "<" ? previous : next).fill (g, button.getLocalBounds().toFloat(), textColour (button, isDown));
}

#include "lookandfeel/VnCLAF_UpDownButton.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/Triangle.h"

using namespace ButtonDrawing;

namespace
{
constexpr Triangle up { { 0.5f, 0.2f }, { 0.2f, 0.8f }, { 0.8f, 0.8f } };
constexpr Triangle down { { 0.5f, 0.8f }, { 0.2f, 0.2f }, { 0.8f, 0.2f } };
} // namespace

void VnCLAF_UpDownButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool isOver, bool isDown)
{
    if (const auto name = button.getName(); name == "Up" || name == "Down")
        (name == "Up" ? up : down).fill (g, button.getLocalBounds().toFloat(), fillColour (button, isDown));

    if (isOver)
        drawOutline (g, button, slotOutlineColour);
}

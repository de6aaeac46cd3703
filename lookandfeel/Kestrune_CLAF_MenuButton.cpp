#include "lookandfeel/Kestrune_CLAF_MenuButton.h"

#include "lookandfeel/ButtonDrawing.h"
#include "lookandfeel/Triangle.h"

namespace
{
const Triangle* findTriangle (const juce::Button& button)
{
    static constexpr Triangle previous { { 0.3f, 0.5f }, { 0.7f, 0.25f }, { 0.7f, 0.75f } };
    static constexpr Triangle next { { 0.7f, 0.5f }, { 0.3f, 0.25f }, { 0.3f, 0.75f } };

    if (button.getButtonText() == "<")
        return &previous;

    return button.getButtonText() == ">" ? &next : nullptr;
}
} // namespace

void Kestrune_CLAF_MenuButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                     const juce::Colour& colour, bool isOver, bool isDown)
{
    HeaderButtonLook::drawButtonBackground (g, button, colour, isOver, isDown);

    if (const auto* triangle = findTriangle (button))
        triangle->fill (g, button.getLocalBounds(), ButtonDrawing::textColour (button, isDown));
}

void Kestrune_CLAF_MenuButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    if (findTriangle (button) == nullptr)
        HeaderButtonLook::drawButtonText (g, button, isOver, isDown);
}

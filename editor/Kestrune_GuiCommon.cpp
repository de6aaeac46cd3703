#include "editor/Kestrune_GuiCommon.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

double Kestrune_GuiCommon::snapToCentre (double value) noexcept
{
    return value > (double) 0.47f && value < (double) 0.53f ? 0.5 : value;
}

void Kestrune_GuiCommon::childBoundsChanged (juce::Component* child)
{
    constexpr int marginAroundBubble = 15;

    if (dynamic_cast<juce::BubbleComponent*> (child) != nullptr)
        child->setBounds (child->getBounds().constrainedWithin (getLocalBounds().expanded (marginAroundBubble)));
}

void Kestrune_GuiCommon::setUpSlider (juce::Slider& slider, float startInPi, float endInPi)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);

    // Without the stop, a drag or the wheel would carry a gain from its minimum straight to its maximum.
    slider.setRotaryParameters (startInPi * pi, endInPi * pi, true);

    // Holding Ctrl or Alt turns the plain drag into a fine one that follows the mouse's speed.
    slider.setVelocityModeParameters (1.12, 1, 0.01, true);
}

std::unique_ptr<Kestrune_GuiCommon::SliderAttachment>
Kestrune_GuiCommon::attachKnob (juce::Slider& knob, juce::AudioProcessorValueTreeState& state, int parameterIndex)
{
    auto attachment = std::make_unique<SliderAttachment> (state, parameterId (parameterIndex), knob);

    // After the attachment, which sets a value of its own.
    setDoubleClickValue (knob, 0.5);
    return attachment;
}

void Kestrune_GuiCommon::setDoubleClickValue (juce::Slider& knob, double value)
{
    // JUCE would otherwise make Alt-click a reset too, instead of the fine drag.
    knob.setDoubleClickReturnValue (true, value, juce::ModifierKeys::noModifiers);
}

juce::Rectangle<int> Kestrune_GuiCommon::proportionalBounds (float x, float y, float width, float height) const noexcept
{
    return { proportionOfWidth (x), proportionOfHeight (y), proportionOfWidth (width), proportionOfHeight (height) };
}

void Kestrune_GuiCommon::drawCaption (juce::Graphics& g, const juce::String& text, juce::Colour colour,
                                      juce::Rectangle<int> area, float heightFraction, float minimumHorizontalScale)
{
    const auto font = EmbeddedFonts::bold ((float) truncated (heightFraction, area.getHeight()));
    drawFittedLine (g, text, font, colour, area, minimumHorizontalScale);
}

void Kestrune_GuiCommon::paintTitleStrip (juce::Graphics& g, const juce::String& title, const TitleStrip& layout) const
{
    const auto strip = getLocalBounds().withTrimmedBottom (proportionOfHeight (layout.spaceBelow));
    const auto titleArea = strip.withTrimmedRight (proportionOfWidth (layout.spaceRight))
                               .withTrimmedLeft (proportionOfWidth (layout.spaceLeft));

    g.setColour (sectionBodyColour);
    g.fillRect (strip);
    drawCaption (g, title, sectionTextColour, titleArea, layout.fontHeight);
}

#include "editor/panels/SectionPanel.h"

#include "core/parameters/ParamDefinitionTable.h"

double SectionPanel::Knob::snapValue (double attemptedValue, DragMode mode)
{
    // A step of the wheel may be smaller than the catch, and would then never get away from the centre.
    const auto isWheelLeaving = mode == notDragging && std::abs (attemptedValue - 0.5) > std::abs (getValue() - 0.5);
    return isWheelLeaving ? attemptedValue : snapToCentre (attemptedValue);
}

void SectionPanel::addKnob (Knob& knob, const juce::String& name, const juce::String& suffix, int parameterIndex)
{
    knob.setName (name);
    knob.setTextValueSuffix (suffix);
    knob.setLookAndFeel (&knobLook);
    knob.setPopupDisplayEnabled (true, false, this);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff999999));
    knob.setColour (juce::Slider::thumbColourId, juce::Colour (0xff808080));
    knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffeeeeee));
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffcccccc));
    setUpSlider (knob);
    addAndMakeVisible (knob);
    knob.attachment = attachKnob (knob, state, parameterIndex);
}

void SectionPanel::addSwitch (Switch& button, const juce::String& text, int parameterIndex)
{
    button.setButtonText (text);
    button.setLookAndFeel (&buttonLook);
    button.setClickingTogglesState (true);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff404040));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffffffff));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff121212));
    addAndMakeVisible (button);
    button.attachment = std::make_unique<ButtonAttachment> (state, parameterId (parameterIndex), button);
}

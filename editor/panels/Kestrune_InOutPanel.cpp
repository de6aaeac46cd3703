#include "editor/panels/Kestrune_InOutPanel.h"

#include "core/parameters/ParameterIndex.h"
#include "core/parameters/ParameterLaws.h"
#include "editor/panels/SectionTexts.h"
#include "effects/NumberText.h"

juce::String Kestrune_InOutPanel::CustomSliderInOut::getTextFromValue (double value)
{
    return showsGain() ? SectionTexts::gain (ParameterLaws::masterGainDb (value)) : formatPan (value);
}

Kestrune_InOutPanel::Kestrune_InOutPanel (juce::AudioProcessorValueTreeState& stateToEdit) : SectionPanel (stateToEdit)
{
    addKnob (inputKnob, "Input", "dB", ParameterIndex::masterInput);
    addKnob (panKnob, "Pan", {}, ParameterIndex::masterPan);
    addKnob (outputKnob, "Output", "dB", ParameterIndex::masterOutput);

    addSwitch (limitButton, "Limit", ParameterIndex::masterLimit);
    addSwitch (bypassButton, "Bypass", ParameterIndex::masterBypass);
    addSwitch (lockButton, {}, ParameterIndex::inOutLock);
    lockButton.setLookAndFeel (&lockLook);
    lockButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff575757));

    addAndMakeVisible (meter);
}

void Kestrune_InOutPanel::resized()
{
    layOutKnobs();
    layOutSwitches();

    const auto upright = proportionalBounds (0.1f, 0.106f, 0.1f, 1.05f);
    meter.layOnSide (upright, { proportionOfWidthInt (0.858f) + upright.getWidth(),
                                upright.getHeight() - proportionOfHeightInt (0.383f) });
}

void Kestrune_InOutPanel::layOutKnobs()
{
    const auto size = proportionOfWidthInt (0.235f);
    const auto margin = proportionOfWidthInt (0.05f);

    inputKnob.setBounds (margin, proportionOfHeightInt (0.38f), size, size);
    panKnob.setBounds (proportionOfWidthInt (0.5f) - size / 2, proportionOfHeightInt (0.23f), size, size);
    outputKnob.setBounds (inputKnob.getBounds().withRightX (getWidth() - margin));
}

void Kestrune_InOutPanel::layOutSwitches()
{
    const auto limit = proportionalBounds (0.48f, 0.046f, 0.179f, 0.088f);
    const auto bypass = limit.withX (limit.getRight() + proportionOfWidthInt (0.025f));
    const auto lock = bypass.reduced (0, proportionOfHeightInt (0.007f))
                          .withRight (proportionOfWidthInt (0.975f))
                          .withTrimmedLeft (bypass.getWidth() + proportionOfWidthInt (0.05f));

    limitButton.setBounds (limit);
    bypassButton.setBounds (bypass);
    lockButton.setBounds (lock);
}

void Kestrune_InOutPanel::paint (juce::Graphics& g)
{
    g.fillAll (sectionFrameColour);
    paintTitleStrip (g, "INPUT / OUTPUT", { 0.82f, 0.035f, 0.55f, 0.58f });

    g.setColour (sectionBodyColour.withAlpha ((juce::uint8) 63));
    g.fillRect (getLocalBounds().withTrimmedTop (proportionOfHeightInt (0.745f)));
}

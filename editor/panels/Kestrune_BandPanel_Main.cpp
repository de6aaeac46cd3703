/*
 * Lays out one band's controls: four knobs, the M, S and B switches, the limit switch and a level
 * meter on its side. Two tables pair controls with their names, and ParameterIndex::ofBand() turns
 * band and control into the parameter. A click on M, S or B also goes to the listener given to the
 * constructor, which receives the button itself.
 */
#include "editor/panels/Kestrune_BandPanel_Main.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "core/parameters/ParameterLaws.h"
#include "editor/panels/SectionTexts.h"
#include "effects/NumberText.h"

namespace
{
struct KnobRow
{
    const char* name;
    const char* suffix;
    BandControl control;
};

constexpr std::array<KnobRow, 4> knobRows { {
    { "Input", "dB", BandControl::input },
    { "Width", "%", BandControl::width },
    { "Pan", "", BandControl::pan },
    { "Output", "dB", BandControl::output },
} };

constexpr std::array<std::pair<const char*, BandControl>, 3> switchRows { {
    { "M", BandControl::mute },
    { "S", BandControl::solo },
    { "B", BandControl::bypass },
} };

/** Gives the first component its bounds and lines up the others to its right. */
template <typename Components>
void layOutRow (Components& components, juce::Rectangle<int> bounds, int gap)
{
    // Only x moves on. The knobs, 0.22 wide with gaps of 0.02, start at 0.023, 0.263, 0.503 and
    // 0.743 of the panel's width.
    for (auto& component : components)
    {
        component.setBounds (bounds);
        bounds.setX (bounds.getRight() + gap);
    }
}
} // namespace

juce::String Kestrune_BandPanel_Main::CustomSliderInOut::getTextFromValue (double value)
{
    if (showsGain())
        return SectionTexts::gain (ParameterLaws::bandGainDb (value));

    // The suffix from knobRows tells the two apart: width has % and pan does not, so a changed
    // suffix would also change the text's format.
    return getTextValueSuffix() == "%" ? SectionTexts::width (value) : formatPan (value);
}

Kestrune_BandPanel_Main::Kestrune_BandPanel_Main (juce::AudioProcessorValueTreeState& stateToEdit,
                                                  juce::Button::Listener& muteSoloListener, int band)
    : SectionPanel (stateToEdit), bandIndex (band)
{
    for (size_t i = 0; i < knobs.size(); ++i)
        addKnob (knobs[i], knobRows[i].name, knobRows[i].suffix, ParameterIndex::ofBand (band, knobRows[i].control));

    for (size_t i = 0; i < switchRows.size(); ++i)
    {
        const auto& [text, control] = switchRows[i];
        auto& button = muteSoloBypassButtons[i];

        button.setName ("MSB Buttons");
        // The ID tells the listener which band and control the button stands for, as the name is
        // the same for all three.
        button.setComponentID (parameterId (band, control));
        addSwitch (button, text, ParameterIndex::ofBand (band, control));

        // Runs after the attachment, which is one of the button's listeners, and misses the attachment's first update.
        button.onClick = [&muteSoloListener, &button] { muteSoloListener.buttonClicked (&button); };
    }

    // Unlike M, S and B, this switch does not report its clicks to muteSoloListener.
    addSwitch (limitButton, "Limit", ParameterIndex::ofBand (band, BandControl::limit));

    // A click on the meter opens the band's menu like one on the panel.
    meter.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (meter);
}

void Kestrune_BandPanel_Main::resized()
{
    const auto knobSize = proportionOfWidthInt (0.22f);
    layOutRow (knobs, { proportionOfWidthInt (0.023f), proportionOfHeightInt (0.29f), knobSize, knobSize },
               proportionOfWidthInt (0.02f));

    const auto switchSize = proportionOfWidthInt (0.07f);
    const auto switchTop = proportionOfHeightInt (0.05f);
    layOutRow (muteSoloBypassButtons, { proportionOfWidthInt (0.718f), switchTop, switchSize, switchSize },
               proportionOfWidthInt (0.023f));
    limitButton.setBounds (proportionOfWidthInt (0.49f), switchTop, proportionOfWidthInt (0.18f), switchSize);

    // These are the bounds before the turn, so the height of 1.4 becomes the bar's length. In a
    // panel of 300 by 150, a bar about 25 wide and 210 high ends up lying from about x = 42 to 252
    // and y = 118 to 143.
    const auto upright = proportionalBounds (0.1f, 0.067f, 0.083f, 1.4f);
    meter.layOnSide (upright, { proportionOfWidthInt (0.79f) + upright.getWidth(),
                                upright.getHeight() - proportionOfHeightInt (0.815f) });
}

void Kestrune_BandPanel_Main::paint (juce::Graphics& g)
{
    g.fillAll (sectionFrameColour);
    paintTitleStrip (g, bandTitle (bandIndex).toUpperCase(), { 0.75f, 0.0f, 0.6f, 0.6f });
}

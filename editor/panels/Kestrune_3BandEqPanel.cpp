/*
 * Shows six knobs in two rows of three and one switch, each bound to a parameter through the
 * helpers of SectionPanel. The order of knobRows decides both which parameter a knob gets and
 * where it stands, so a gain and its frequency must stay three rows apart to share a column.
 */
#include "editor/panels/Kestrune_3BandEqPanel.h"

#include "core/parameters/ParameterIndex.h"
#include "editor/panels/SectionTexts.h"

namespace
{
struct KnobRow
{
    const char* name;
    const char* suffix;
    int parameterIndex;
    FrequencyRange frequencyRange;
};

// The gains leave the range empty, because getTextFromValue() reads it only when showsGain() is
// false.
constexpr std::array<KnobRow, 6> knobRows { {
    { "Low Gain", "dB", ParameterIndex::eqLowGain, {} },
    { "Mid Gain", "dB", ParameterIndex::eqMidGain, {} },
    { "High Gain", "dB", ParameterIndex::eqHighGain, {} },
    { "Low Freq", "Hz", ParameterIndex::eqLowFreq, ParameterLaws::eqLowRange },
    { "Mid Freq", "Hz", ParameterIndex::eqMidFreq, ParameterLaws::eqMidRange },
    { "High Freq", "Hz", ParameterIndex::eqHighFreq, ParameterLaws::eqHighRange },
} };
} // namespace

juce::String Kestrune_3BandEqPanel::CustomSliderEq::getTextFromValue (double value)
{
    return showsGain() ? SectionTexts::gain (ParameterLaws::masterGainDb (value))
                       : SectionTexts::frequency ((double) frequencyRange.hzAt ((float) value));
}

Kestrune_3BandEqPanel::Kestrune_3BandEqPanel (juce::AudioProcessorValueTreeState& stateToEdit)
    : SectionPanel (stateToEdit)
{
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        const auto& row = knobRows[i];
        // Set before addKnob(), so that text made while the knob is being added already uses this
        // range.
        knobs[i].frequencyRange = row.frequencyRange;
        addKnob (knobs[i], row.name, row.suffix, row.parameterIndex);
    }

    addSwitch (onOffButton, "On/Off Button", ParameterIndex::eqOnOff);
}

void Kestrune_3BandEqPanel::resized()
{
    constexpr int numColumns = 3;
    const auto size = proportionOfWidthInt (0.21f);
    const auto columnStep = size + proportionOfWidthInt (0.1f);
    const auto rowStep = size + proportionOfHeightInt (0.0536f);
    const juce::Rectangle first (proportionOfWidthInt (0.084f), proportionOfHeightInt (0.195f), size, size);

    // The remainder gives the column and the quotient the row: index 4, Mid Freq, goes to column 1
    // of row 1, under Mid Gain at index 1.
    for (int i = 0; i < (int) knobs.size(); ++i)
        knobs[(size_t) i].setBounds (first.translated (i % numColumns * columnStep, i / numColumns * rowStep));

    onOffButton.setBounds (proportionalBounds (0.02f, 0.02f, 0.13f, 0.1f));
}

void Kestrune_3BandEqPanel::paint (juce::Graphics& g)
{
    g.fillAll (sectionFrameColour);
    paintTitleStrip (g, "3-BAND EQ", { 0.865f, 0.12f, 0.5f, 0.63f });
}

#pragma once

#include "core/parameters/ParameterLaws.h"
#include "editor/panels/SectionPanel.h"

/** The master EQ: three gains over their three frequencies, and the on/off switch in the title strip. */
class Kestrune_3BandEqPanel final : public SectionPanel
{
public:
    explicit Kestrune_3BandEqPanel (juce::AudioProcessorValueTreeState&);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    struct CustomSliderEq final : Knob
    {
        juce::String getTextFromValue (double) override;

        FrequencyRange frequencyRange {}; // of a frequency knob
    };

    /** Row by row: the gains, then the frequencies. */
    std::array<CustomSliderEq, 6> knobs;
    Switch onOffButton;
};

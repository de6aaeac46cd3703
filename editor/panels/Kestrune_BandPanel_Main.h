#pragma once

#include "editor/meters/StereoLevelMeter.h"
#include "editor/panels/SectionPanel.h"

/** The head of a band's column: input, width, pan and output, the band's four switches and its meter. */
class Kestrune_BandPanel_Main final : public SectionPanel
{
public:
    /** The listener hears of every change of M, S and B, after the parameter has its new value. It knows the three by
        their component IDs, which are their parameters' IDs.
    */
    Kestrune_BandPanel_Main (juce::AudioProcessorValueTreeState&, juce::Button::Listener& muteSoloListener, int band);

    void setMeterLevels (float left, float right) { meter.setLevels (left, right); }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    struct CustomSliderInOut final : Knob
    {
        juce::String getTextFromValue (double) override;
    };

    const int bandIndex;
    StereoLevelMeter meter;
    std::array<CustomSliderInOut, 4> knobs;
    std::array<Switch, 3> muteSoloBypassButtons;
    Switch limitButton { "Limit Buttons" };
};

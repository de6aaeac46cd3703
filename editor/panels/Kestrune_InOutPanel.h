#pragma once

#include "editor/meters/StereoLevelMeter.h"
#include "editor/panels/SectionPanel.h"
#include "lookandfeel/VnCLAF_LockButton.h"

/** The master section: input, pan and output, the limit, bypass and lock switches, and the output's meter. */
class Kestrune_InOutPanel final : public SectionPanel
{
public:
    explicit Kestrune_InOutPanel (juce::AudioProcessorValueTreeState&);

    void setMeterLevels (float left, float right) { meter.setLevels (left, right); }

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    struct CustomSliderInOut final : Knob
    {
        juce::String getTextFromValue (double) override;
    };

    void layOutKnobs();
    void layOutSwitches();

    VnCLAF_LockButton lockLook;
    StereoLevelMeter meter;
    CustomSliderInOut inputKnob, panKnob, outputKnob;
    Switch limitButton { "Limit Buttons" }, bypassButton { "Bypass Buttons" }, lockButton;
};

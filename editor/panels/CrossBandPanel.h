#pragma once

#include "editor/Kestrune_GuiCommon.h"
#include "lookandfeel/VnCLAF_CrossFreqKnob.h"
#include "lookandfeel/VnCLAF_CrossFreqLabel.h"

/** The strip under the band columns: a knob and a frequency for each crossover point, over a sketch of the bands. */
class CrossBandPanel final : public Kestrune_GuiCommon
{
public:
    explicit CrossBandPanel (juce::AudioProcessorValueTreeState&);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void paintBandDiagram (juce::Graphics&) const;
    void paintCaptions (juce::Graphics&) const;

    VnCLAF_CrossFreqKnob crossFreqKnobLookAndFeel;
    VnCLAF_CrossFreqLabel crossFreqLabelLookAndFeel;
    std::array<juce::Slider, 2> knobs;
    std::array<juce::Label, 2> valueLabels;
    std::array<std::unique_ptr<SliderAttachment>, 2> attachments;
};

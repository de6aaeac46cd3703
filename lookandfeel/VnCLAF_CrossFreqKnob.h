#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** A crossover knob: a needle under an arc, like a gauge. */
class VnCLAF_CrossFreqKnob final : public VnCLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;
};

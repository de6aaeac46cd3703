#pragma once

#include "lookandfeel/KnobLook.h"

/** An effect's knob: one ring, open at the bottom, over the knob's name. */
class Kestrune_CLAF_FxPanel_UnipolarKnob final : public KnobLook
{
public:
    Kestrune_CLAF_FxPanel_UnipolarKnob();

private:
    juce::Path createRing (const Dial&, juce::Rectangle<int> sliderBounds) const override;
    void drawKnobLabels (juce::Graphics&, const juce::Slider&, const Dial&) const override;
};

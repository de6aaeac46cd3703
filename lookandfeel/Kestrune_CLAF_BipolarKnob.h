#pragma once

#include "lookandfeel/KnobLook.h"

/** The knob of the band, in/out and EQ panels: a ring split at a centre mark, with signs at its ends.

    The signs are "L" and "R" for the name "Pan", none for the value suffix "Hz", and otherwise "-" and "+".
*/
class Kestrune_CLAF_BipolarKnob final : public KnobLook
{
public:
    Kestrune_CLAF_BipolarKnob();

private:
    juce::Path createRing (const Dial&, juce::Rectangle<int> sliderBounds) const override;
    void drawKnobLabels (juce::Graphics&, const juce::Slider&, const Dial&) const override;
};

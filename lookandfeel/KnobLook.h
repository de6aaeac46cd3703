#pragma once

#include "lookandfeel/Dial.h"
#include "lookandfeel/VnCLAF_Base.h"

/** What the effect knob and the bipolar knob share: a shaded body with a pointer inside a ring, and corner brackets
    under the mouse. A subclass gives the ring's shape and the texts.

    The shapes are kept until a knob of another width is drawn, so one look should serve knobs of one size.
*/
class KnobLook : public VnCLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

protected:
    struct Style
    {
        juce::Colour bracketColour;
        float bracketLegFraction;  // of the knob's width
        float bracketLineFraction; // of the knob's width
        float capMarginFraction;   // the dark margin around the coloured cap, of the width of the knob's top
    };

    explicit KnobLook (const Style&);

    virtual juce::Path createRing (const Dial&, juce::Rectangle<int> sliderBounds) const = 0;
    virtual void drawKnobLabels (juce::Graphics&, const juce::Slider&, const Dial&) const = 0;

    /** The caption is the slider's name. */
    static void drawKnobCaption (juce::Graphics&, const juce::Slider&, const juce::Font&, juce::Rectangle<int> area);

    static constexpr float ringInnerProportion = 0.93f;

private:
    struct Geometry
    {
        int width = 0;
        Dial dial;
        juce::Path ring, pointer, brackets;
        juce::Rectangle<float> shadowDisc, bodyDisc;
    };

    Geometry createGeometry (juce::Rectangle<int> area, juce::Rectangle<int> sliderBounds) const;
    void drawKnobBody (juce::Graphics&, juce::Colour capColour) const;

    const Style style;
    Geometry geometry;
};

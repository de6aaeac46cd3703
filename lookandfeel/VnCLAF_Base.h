#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The base of every look: it serves the embedded typefaces and draws a knob's value bubble.

    JUCE asks only the default look-and-feel for typefaces, so the editor installs one of these as the default.
    Like all drawing, the looks are used on the message thread only.
*/
class VnCLAF_Base : public juce::LookAndFeel_V4
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;
};

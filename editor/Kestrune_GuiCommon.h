#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The base of every panel: the palette, the feel of a knob, and sizes as fractions of the panel.

    Like every component, the panels live on the message thread. A panel declares its looks before its widgets and its
    attachments after them, so that each is destroyed before what it uses.
*/
class Kestrune_GuiCommon : public juce::Component, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    /** The catch of the knobs that have a centre position. */
    static double snapToCentre (double value) noexcept;

    void buttonClicked (juce::Button*) override {}
    void comboBoxChanged (juce::ComboBox*) override {}

    /** Keeps a knob's value bubble inside the panel, whose edge would cut it off in a small window. */
    void childBoundsChanged (juce::Component*) override;

protected:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    /** Every panel paints its whole area. */
    Kestrune_GuiCommon() { setOpaque (true); }

    /** Makes a slider a knob without a text box that turns between two angles, given in multiples of pi. */
    static void setUpSlider (juce::Slider&, float startInPi = 1.3f, float endInPi = 2.7f);

    /** Binds a knob to its parameter; a double click then gives 0.5. */
    static std::unique_ptr<SliderAttachment> attachKnob (juce::Slider&, juce::AudioProcessorValueTreeState&,
                                                         int parameterIndex);

    static void setDoubleClickValue (juce::Slider&, double value);

    /** Rounded to the nearest pixel, ties to even. */
    int proportionOfWidthInt (float fraction) const noexcept { return proportionOfWidth (fraction); }
    int proportionOfHeightInt (float fraction) const noexcept { return proportionOfHeight (fraction); }
    float proportionOfWidthFloat (float fraction) const noexcept { return (float) proportionOfWidth (fraction); }
    float proportionOfHeightFloat (float fraction) const noexcept { return (float) proportionOfHeight (fraction); }

    /** Each of the four numbers is rounded by itself. */
    juce::Rectangle<int> proportionalBounds (float x, float y, float width, float height) const noexcept;

    /** fraction x size, rounded towards zero. */
    static int truncated (float fraction, int size) noexcept { return (int) (fraction * (float) size); }

    /** One centred line of bold text, whose height is a fraction of the area's. */
    static void drawCaption (juce::Graphics&, const juce::String& text, juce::Colour, juce::Rectangle<int> area,
                             float heightFraction, float minimumHorizontalScale = 0.5f);

    struct TitleStrip
    {
        float spaceBelow;            // of the panel's height
        float spaceLeft, spaceRight; // beside the title, of the panel's width
        float fontHeight;            // of the strip's height
    };

    /** The dark strip along the top of a section, with its title. */
    void paintTitleStrip (juce::Graphics&, const juce::String& title, const TitleStrip&) const;

    const juce::Colour backgroundColour { 0xffffffff };
    const juce::Colour headerColour { 0xff121212 };
    const juce::Colour sectionFrameColour { 0xff3f3f3f };
    const juce::Colour sectionBodyColour { 0xff1d1d1d };
    const juce::Colour sectionTextColour { 0xffcfcfcf };
    const juce::Colour crossoverBackgroundColour { 0xff121212 };
    const juce::Colour crossoverLineColour { 0xff929292 };
};

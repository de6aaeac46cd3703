#pragma once

#include "editor/Kestrune_GuiCommon.h"
#include "lookandfeel/Kestrune_CLAF_BipolarKnob.h"
#include "lookandfeel/Kestrune_CLAF_FlatOutlinedButton.h"

/** What the band, in/out and EQ panels share: knobs that catch at the centre and text switches, each of which carries
    its own binding to a parameter.
*/
class SectionPanel : public Kestrune_GuiCommon
{
protected:
    /** A subclass gives the text that pops up while the knob is dragged. */
    struct Knob : juce::Slider
    {
        double snapValue (double attemptedValue, DragMode) override;
        bool showsGain() const { return getTextValueSuffix() == "dB"; }

        std::unique_ptr<SliderAttachment> attachment;
    };

    struct Switch final : juce::TextButton
    {
        using TextButton::TextButton;

        std::unique_ptr<ButtonAttachment> attachment;
    };

    explicit SectionPanel (juce::AudioProcessorValueTreeState& stateToEdit) : state (stateToEdit) {}

    /** The name is drawn under the knob. */
    void addKnob (Knob&, const juce::String& name, const juce::String& suffix, int parameterIndex);
    void addSwitch (Switch&, const juce::String& text, int parameterIndex);

private:
    juce::AudioProcessorValueTreeState& state;
    Kestrune_CLAF_BipolarKnob knobLook;
    Kestrune_CLAF_FlatOutlinedButton buttonLook;
};

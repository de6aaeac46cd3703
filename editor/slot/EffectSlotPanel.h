#pragma once

#include "editor/Kestrune_GuiCommon.h"
#include "editor/slot/EffectTypeAttachment.h"
#include "editor/slot/Kestrune_FxKnobValuePopupDisp.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_Button.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_FlatMenu.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_UnipolarKnob.h"
#include "lookandfeel/Kestrune_CLAF_PlusMinusButton.h"
#include "lookandfeel/Kestrune_FxPanel_OnOffButton.h"
#include "lookandfeel/VnCLAF_ArrowButton.h"
#include "lookandfeel/VnCLAF_FxFuncOnOffButton.h"

/** What the band and master slot panels share: the switch, the effect menu with its arrows, five knobs and four
    function buttons, dressed by the EffectListEntry of the type that plays. Its component ID names its slot.
*/
class EffectSlotPanel : public Kestrune_GuiCommon
{
public:
    /** Takes the argument of a context-menu message: anything but "0" asks for the effect's defaults. */
    void handleSlotMessage (const juce::String& argument);

    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

protected:
    enum class ValueBubble
    {
        whileDragging,
        alsoOnHover
    };

    EffectSlotPanel (VnParamBase&, SlotAddress, ValueBubble);

    int getType() const noexcept { return typeAttachment.getType(); }
    const EffectListEntry& getRow() const { return EffectListEntry::of (getType()); }

    /** Places the shared widgets. The switch and the menu start at these fractions of the width. */
    void layOutControls (float switchX, float menuX);

    /** The place of a widget in the top row. */
    juce::Rectangle<int> inTopRow (int x, int width) const;
    int getTopRowHeight() const noexcept { return proportionOfHeightInt (0.155f); }

    /** The darker part under the top row. */
    int getBodyHeight() const noexcept { return proportionOfHeightInt (0.76f); }

    virtual void recolourForType();

    static inline const juce::Colour inkColour { 0xff121212 };
    static inline const juce::Colour idleButtonColour { 0xff808080 };

private:
    void addKnobs (juce::AudioProcessorValueTreeState&, SlotAddress, ValueBubble);
    void addOnOffButton (juce::AudioProcessorValueTreeState&, SlotAddress);
    void addEffectMenu();
    void addFunctionButtons (juce::AudioProcessorValueTreeState&, SlotAddress);
    void addArrows();
    void addSwitch (juce::Button&, juce::AudioProcessorValueTreeState&, int parameterIndex);

    void showType();
    void layoutForType();
    void followSyncButton();
    void setDoubleClickValues();
    void paintPlaceholder (juce::Graphics&) const;

    Kestrune_CLAF_FxPanel_UnipolarKnob knobLook;
    Kestrune_FxPanel_OnOffButton onOffLook;
    Kestrune_CLAF_FxPanel_FlatMenu menuLook;
    Kestrune_CLAF_FxPanel_Button firstButtonLook;
    Kestrune_CLAF_PlusMinusButton plusMinusLook;
    VnCLAF_FxFuncOnOffButton lastButtonLook;
    VnCLAF_ArrowButton arrowLook;

    std::array<Kestrune_FxKnobValuePopupDisp, EffectControls::numKnobs> knobs;
    juce::TextButton onOffButton { "On/Off Button" };
    juce::ComboBox effectMenu { "FX Select Menu" };
    std::array<juce::TextButton, EffectControls::numButtons> functionButtons;
    juce::TextButton leftArrow { "<" }, rightArrow { ">" };

    std::vector<std::unique_ptr<SliderAttachment>> knobAttachments;
    std::vector<std::unique_ptr<ButtonAttachment>> buttonAttachments;
    EffectTypeAttachment typeAttachment;
};

#pragma once

#include "core/parameters/VnParamBase.h"
#include "editor/panels/Kestrune_BandPanel_Main.h"
#include "editor/slot/Kestrune_EffectPanelMain.h"

/** One band's column: the band panel over the five slot panels, which stand in the order in which the strip plays them.

    The column follows the band's slot order, whatever changes it. A move with a slot's Up or Down button goes out as
    the text of a hidden label, whose component ID is the band's word; the label's listener applies the new code.
*/
class Kestrune_BandMainAndFxPanel final : public Kestrune_GuiCommon, private juce::Value::Listener
{
public:
    Kestrune_BandMainAndFxPanel (VnParamBase&, juce::Button::Listener& muteSoloListener,
                                 juce::Label::Listener& slotOrderListener, int band);

    void setMeterLevels (float left, float right) { bandPanel.setMeterLevels (left, right); }

    /** Shows an order without reporting it. A code that does not name every slot once shows the natural order. */
    void setSlotOrder (int code);

    /** Hands the argument to the panel of "slot1" to "slot5", and ignores any other word. */
    void routeSlotMessage (const juce::String& slotWord, const juce::String& argument);

    void buttonClicked (juce::Button*) override;
    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void valueChanged (juce::Value&) override { showPlayingOrder(); }

    void showPlayingOrder() { setSlotOrder (slotOrderValue.getValue()); }
    void showOrder (const SlotOrder::Slots&, juce::NotificationType);
    void moveSlot (int slot, bool up);
    void layOutSlots();

    Kestrune_BandPanel_Main bandPanel;
    std::array<std::unique_ptr<Kestrune_EffectPanelMain>, slotsPerBand> slotPanels; // by slot, not by position
    SlotOrder::Slots slotOrder = SlotOrder::decode (SlotOrder::natural);
    juce::Label slotOrderLabel;
    juce::Value slotOrderValue;
};

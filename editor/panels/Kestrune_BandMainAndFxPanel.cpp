/*
 * Stacks a band panel and five slot panels and keeps the order shown, the hidden label's text and
 * the band's stored order in step. A change of the stored value is shown silently; a move by
 * button is shown and then sent out through the label. Both end in showOrder().
 */
#include "editor/panels/Kestrune_BandMainAndFxPanel.h"

Kestrune_BandMainAndFxPanel::Kestrune_BandMainAndFxPanel (VnParamBase& parameters,
                                                          juce::Button::Listener& muteSoloListener,
                                                          juce::Label::Listener& slotOrderListener, int band)
    : bandPanel (parameters.getValueTreeState(), muteSoloListener, band),
      slotOrderValue (parameters.getSlotOrderValue (band))
{
    bandPanel.setComponentID (bandTitle (band));
    addAndMakeVisible (bandPanel);

    for (int slot = 0; slot < slotsPerBand; ++slot)
    {
        auto& panel = slotPanels[(size_t) slot];
        panel = std::make_unique<Kestrune_EffectPanelMain> (parameters, *this, SlotAddress { band, slot });
        addAndMakeVisible (*panel);
    }

    slotOrderLabel.setComponentID (bandWord (band));
    slotOrderLabel.addListener (&slotOrderListener);
    slotOrderValue.addListener (this);
    // Adding a listener does not call it, so the first order is fetched here, after the panels
    // that layOutSlots() dereferences have been made.
    showPlayingOrder();
}

void Kestrune_BandMainAndFxPanel::setSlotOrder (int code)
{
    // Silent, because a notification would make the label's listener apply an order that was just
    // read from the value.
    showOrder (SlotOrder::decode (SlotOrder::validated (code)), juce::dontSendNotification);
}

void Kestrune_BandMainAndFxPanel::showOrder (const SlotOrder::Slots& order, juce::NotificationType notification)
{
    slotOrder = order;
    layOutSlots();
    slotOrderLabel.setText (juce::String (SlotOrder::encode (order)), notification);
}

void Kestrune_BandMainAndFxPanel::routeSlotMessage (const juce::String& slotWord, const juce::String& argument)
{
    for (int slot = 0; slot < slotsPerBand; ++slot)
        if (slotWord == "slot" + juce::String (slot + 1))
            slotPanels[(size_t) slot]->handleSlotMessage (argument);
}

void Kestrune_BandMainAndFxPanel::buttonClicked (juce::Button* button)
{
    // The IDs run from Up0 to Down4, counting from 0, unlike the words slot1 to slot5.
    for (int slot = 0; slot < slotsPerBand; ++slot)
        for (const auto up : { true, false })
            if (button->getComponentID() == (up ? "Up" : "Down") + juce::String (slot))
                moveSlot (slot, up);
}

void Kestrune_BandMainAndFxPanel::moveSlot (int slot, bool up)
{
    // The order may just have changed, with the notification still on its way.
    showPlayingOrder();

    // Past either end, the slot changes places with the one at the other end.
    auto order = slotOrder;
    const auto position = (size_t) std::distance (order.begin(), std::find (order.begin(), order.end(), slot));
    // A step up adds size - 1 instead of subtracting 1, as the unsigned position cannot go below
    // 0: from 2 it is (2 + 4) % 5 = 1, and from 0 it is 4.
    const auto target = (position + (up ? order.size() - 1 : 1)) % order.size();

    std::swap (order[position], order[target]);
    showOrder (order, juce::sendNotificationSync);
}

void Kestrune_BandMainAndFxPanel::resized()
{
    // Comes first, because layOutSlots() starts from the band panel's bottom edge.
    bandPanel.setBounds (getLocalBounds().withTrimmedBottom (proportionOfHeightInt (0.79f)));
    layOutSlots();
}

void Kestrune_BandMainAndFxPanel::layOutSlots()
{
    constexpr int minimumGap = 2;
    const auto gap = std::max (proportionOfWidthInt (0.012f), minimumGap);
    const auto top = bandPanel.getBottom() - 1 + std::max (proportionOfWidthInt (0.0136f), minimumGap);
    juce::Rectangle bounds (0, top, getWidth(), proportionOfHeightInt (0.1524f));

    for (const auto slot : slotOrder)
    {
        const auto isLast = slot == slotOrder.back();
        // The last panel stretches to the column's bottom and takes up what rounding and gaps
        // leave over.
        slotPanels[(size_t) slot]->setBounds (isLast ? bounds.withBottom (getHeight()) : bounds);
        bounds.setY (bounds.getBottom() + gap);
    }
}

void Kestrune_BandMainAndFxPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

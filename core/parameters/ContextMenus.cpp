/*  The menus that a right click on a slot panel or a band panel opens, and what their items do. */

#include "core/parameters/VnParamBase.h"
#include "effects/EffectList.h"

namespace
{
// JUCE reports 0 for a menu closed without a choice, so ids start at 1. The title is disabled and
// its id is never chosen.
constexpr int titleItem = 1;
constexpr int loadNotificationAfterPasteMs = 100;

namespace SlotItem
{
enum Id
{
    copy = 2,
    paste,
    initialize,
    // Has to stay last: every id from here on stands for an effect, so id 5 is type 0 and id 8 is
    // type 3.
    firstEffect
};
} // namespace SlotItem

namespace BandItem
{
// These ids overlap those of SlotItem. That does no harm, as each menu hands its result to its own
// command method.
enum Id
{
    resetOrder = 2,
    randomizeOrder,
    clearSlots
};
} // namespace BandItem

// An empty result is a normal case: showContextMenu() then tries the bands, and pasteFxSlot() does
// nothing.
std::optional<SlotAddress> findSlot (const juce::String& componentId)
{
    for (const auto slot : SlotAddress::all)
        if (slot.componentId() == componentId)
            return slot;

    return {};
}

// A band panel is known by its title, so its component id must equal bandTitle() to the letter.
std::optional<int> findBand (const juce::String& componentId)
{
    for (int band = 0; band < numBands; ++band)
        if (bandTitle (band) == componentId)
            return band;

    return {};
}

juce::PopupMenu menuWithTitle (const juce::String& title)
{
    juce::PopupMenu menu;
    menu.addItem (titleItem, title, false);
    menu.addSeparator();
    return menu;
}

juce::PopupMenu buildSlotMenu (const juce::String& title)
{
    juce::PopupMenu effects;

    // The number of items so far is the position of the effect about to be added, which
    // performSlotCommand() gets back by subtracting firstEffect.
    for (const auto& effect : effectList)
        effects.addItem (SlotItem::firstEffect + effects.getNumItems(), effect.name);

    auto menu = menuWithTitle (title);
    menu.addSubMenu ("FX Select", effects);
    menu.addSeparator();
    menu.addItem (SlotItem::copy, "Copy");
    menu.addItem (SlotItem::paste, "Paste");
    menu.addSeparator();
    menu.addItem (SlotItem::initialize, "Initialize");
    return menu;
}

juce::PopupMenu buildBandMenu (const juce::String& title)
{
    auto menu = menuWithTitle (title);
    menu.addItem (BandItem::resetOrder, "Reset FX Slot Order");
    menu.addItem (BandItem::randomizeOrder, "Randomize FX Slot order");
    menu.addSeparator();
    menu.addItem (BandItem::clearSlots, "Set All FX Slots None");
    return menu;
}
} // namespace

void VnParamBase::showContextMenu (const juce::MouseEvent& event, juce::Rectangle<int> editorBounds)
{
    // Turns null if the panel is deleted, which can happen while the menu is open.
    const juce::Component::SafePointer panel (event.eventComponent);
    const auto name = panel->getComponentID();

    const auto show = [&] (juce::PopupMenu menu, float widthFraction, std::function<void (int)> perform)
    {
        // Clicks other than a right click open no menu and go to the panel's own handler.
        if (! event.mods.isRightButtonDown())
            return panel->mouseDown (event);

        // The menu grows with the editor: at 1000 by 600 pixels a slot menu is at least 75 wide,
        // with items 14 high.
        const auto options = juce::PopupMenu::Options()
                                 .withTargetComponent (panel)
                                 .withTargetScreenArea (juce::Rectangle<int>().withPosition (event.getScreenPosition()))
                                 .withMinimumWidth ((int) ((float) editorBounds.getWidth() * widthFraction))
                                 .withMaximumNumColumns (10)
                                 .withStandardItemHeight ((int) ((float) editorBounds.getHeight() * 0.024f));

        // The processor outlives its editor, so it is still there if the panel is.
        menu.showMenuAsync (options,
                            [panel, perform] (int itemId)
                            {
                                // A dismissed menu arrives here with id 0, which matches no
                                // command.
                                if (panel != nullptr)
                                    perform (itemId);
                            });
    };

    // slot and band are captured by value because the menu is asynchronous and its callback runs
    // after this function has returned.
    if (const auto slot = findSlot (name))
        show (buildSlotMenu (name), 0.075f, [this, slot] (int itemId) { performSlotCommand (*slot, itemId); });
    else if (const auto band = findBand (name))
        show (buildBandMenu (name), 0.06f, [this, band] (int itemId) { performBandCommand (*band, itemId); });
}

void VnParamBase::performSlotCommand (SlotAddress slot, int itemId)
{
    if (itemId >= SlotItem::firstEffect)
        setEffectType (slot, itemId - SlotItem::firstEffect);
    else if (itemId == SlotItem::copy)
        copiedSlotId = slot.componentId();
    else if (itemId == SlotItem::paste)
        pasteFxSlot (slot);
    else if (itemId == SlotItem::initialize)
        guiMessage = slot.componentId() + "_1";
}

void VnParamBase::pasteFxSlot (SlotAddress target)
{
    // Copy stores only the slot's id, so a paste takes the values that the source has now, with
    // any changes made since the copy.
    const auto source = findSlot (copiedSlotId);

    if (! source.has_value())
        return;

    // Raised before the first value changes, while the timer starts only after the last one has
    // been restored and resent. The type goes ahead of the controls, as a slot hands a control to
    // whichever effect is chosen when it arrives.
    raiseLoadNotification();
    restoreParameterValue (target.typeIndex(), getParameterValue (source->typeIndex()));
    restoreParameterValue (target.onOffIndex(), getParameterValue (source->onOffIndex()));

    for (int control = 0; control < EffectControls::numControls; ++control)
        restoreParameterValue (target.controlIndex (control), getParameterValue (source->controlIndex (control)));

    resendSlotValues (target);
    startTimer (pasteTimer, loadNotificationAfterPasteMs);
}

void VnParamBase::performBandCommand (int band, int itemId)
{
    if (itemId == BandItem::resetOrder)
    {
        resetSlotOrder (band);
    }
    else if (itemId == BandItem::randomizeOrder)
    {
        // Drawn once and used twice, so that the band and the current snapshot get the same order.
        const auto code = randomSlotOrder();
        setSlotOrder (band, code);
        setSnapshotSlotOrder (getSnapshotIndex(), band, code);
    }
    else if (itemId == BandItem::clearSlots)
    {
        for (int slot = 0; slot < slotsPerBand; ++slot)
            setEffectType ({ band, slot }, EffectType::none);
    }
}

int VnParamBase::randomSlotOrder()
{
    juce::Random random;
    // Starting from a full order and only swapping keeps each slot in it exactly once.
    auto slots = SlotOrder::decode (SlotOrder::natural);

    // A Fisher-Yates shuffle. nextInt (last + 1) includes last itself, so with last at 2 it gives
    // 0, 1 or 2 and an item may stay in place. The natural order can come out too.
    for (int last = slotsPerBand - 1; last > 0; --last)
        std::swap (slots[(size_t) last], slots[(size_t) random.nextInt (last + 1)]);

    return SlotOrder::encode (slots);
}

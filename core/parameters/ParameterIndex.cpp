/*
 * Builds the titles and IDs of bands and slots, and the table of slot addresses.
 */
#include "core/parameters/ParameterIndex.h"

juce::String bandWord (int band)
{
    return bandTitle (band).removeCharacters (" ").toLowerCase();
}

juce::String bandTitle (int band)
{
    constexpr std::array titles { "Low Band", "Mid Band", "High Band" };
    return titles[(size_t) band];
}

constexpr decltype (SlotAddress::all) SlotAddress::all = []
{
    std::remove_const_t<decltype (SlotAddress::all)> slots {};

    // The last turn, i = 15, gives { 3, 0 }, which is master(); i = 7 gives { 1, 2 }.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = { (int) i / slotsPerBand, (int) i % slotsPerBand };

    return slots;
}();

juce::String SlotAddress::componentId() const
{
    return isMaster() ? "master_fxslot" : bandWord (band) + "_slot" + juce::String (slot + 1);
}

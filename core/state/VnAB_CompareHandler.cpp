/*
 * Keeps two snapshots behind one lock and converts them to and from XML. Snapshots are copied in
 * and out whole, so the lock is held for the copying but not while elements are built or parsed.
 * In the XML, one child of the state holds an element per snapshot, with its parameters and slot
 * orders as attributes.
 */
#include "core/state/VnAB_CompareHandler.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "core/parameters/SlotOrder.h"
#include "core/parameters/ThreadSafeValue.h"
#include "core/state/ParameterAttributes.h"

namespace
{
// Indexed by snapshotA and snapshotB, so the order must follow those constants.
constexpr std::array snapshotTags { "snap_a", "snap_b" };
constexpr std::array slotOrderAttributes { "slotorder_low", "slotorder_mid", "slotorder_high" };

void writeSnapshot (const Snapshot& snapshot, juce::XmlElement& element)
{
    writeParameterAttributes (snapshot.values, element);

    for (size_t band = 0; band < numBands; ++band)
        element.setAttribute (slotOrderAttributes[band], snapshot.slotOrders[band]);
}

Snapshot readSnapshot (const juce::XmlElement& element)
{
    Snapshot snapshot { readParameterAttributes (element), {} };

    // A missing order becomes keepSlotOrder, so recalling the snapshot does not reset the band.
    for (size_t band = 0; band < numBands; ++band)
        snapshot.slotOrders[band] = element.getIntAttribute (slotOrderAttributes[band], Snapshot::keepSlotOrder);

    return snapshot;
}

/** JUCE's own look-up asserts on a tag that differs in case only. */
const juce::XmlElement* findChild (const juce::XmlElement& parent, const char* tag)
{
    for (const auto* child : parent.getChildIterator())
        if (child->getTagName() == tag)
            return child;

    return nullptr;
}
} // namespace

Snapshot Snapshot::defaults()
{
    return { ParamDefinitionTable::get().getDefaultValues(),
             { SlotOrder::natural, SlotOrder::natural, SlotOrder::natural } };
}

VnAB_CompareHandler::VnAB_CompareHandler()
    : snapshotIndex (makeThreadSafeValue (snapshotA)), snapshots { Snapshot::defaults(), Snapshot::defaults() }
{
}

Snapshot VnAB_CompareHandler::getSnapshot (int index) const
{
    const juce::ScopedLock scopedLock (snapshotLock);
    // The copy is made before scopedLock is released, so the caller gets a consistent snapshot of
    // its own.
    return snapshots[(size_t) index];
}

void VnAB_CompareHandler::setSnapshot (int index, const Snapshot& snapshot)
{
    const juce::ScopedLock scopedLock (snapshotLock);
    snapshots[(size_t) index] = snapshot;
}

// Changes one band in place under a single lock. Calling getSnapshot and then setSnapshot would
// lock twice and could overwrite what another thread stored in between.
void VnAB_CompareHandler::setSnapshotSlotOrder (int index, int band, int code)
{
    const juce::ScopedLock scopedLock (snapshotLock);
    snapshots[(size_t) index].slotOrders[(size_t) band] = code;
}

void VnAB_CompareHandler::writeSnapshots (juce::XmlElement& state) const
{
    auto& parent = *state.createNewChildElement ("snapshot");

    for (const auto index : { snapshotA, snapshotB })
        writeSnapshot (getSnapshot (index), *parent.createNewChildElement (snapshotTags[(size_t) index]));
}

void VnAB_CompareHandler::restoreSnapshots (const juce::XmlElement& state)
{
    const auto* parent = state.getFirstChildElement();

    if (parent == nullptr)
        return;

    // The tag must match in case, and the first of several equal ones counts.
    const auto* a = findChild (*parent, snapshotTags[snapshotA]);
    const auto* b = findChild (*parent, snapshotTags[snapshotB]);

    if (a != nullptr && b != nullptr)
    {
        setSnapshot (snapshotA, readSnapshot (*a));
        setSnapshot (snapshotB, readSnapshot (*b));
    }
}

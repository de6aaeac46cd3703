#pragma once

#include "core/parameters/ParameterIndex.h"

#include <juce_data_structures/juce_data_structures.h>

/** One complete sound. */
struct Snapshot
{
    /** In place of a slot order: recalling leaves the band's order as it is. */
    static constexpr int keepSlotOrder = 0;

    static Snapshot defaults();

    ParameterValues values;
    std::array<int, numBands> slotOrders;
};

/** Holds the A and B snapshots and which of them is active. Any thread may read and replace them. */
class VnAB_CompareHandler
{
public:
    static constexpr int snapshotA = 0, snapshotB = 1;

    VnAB_CompareHandler();
    virtual ~VnAB_CompareHandler() = default;

    /** Stores the live sound in the other snapshot and recalls this one. */
    virtual void switchSnapshot (int targetIndex) = 0;

    /** Makes both snapshots equal to the live sound. */
    virtual void copySnapshot() = 0;

    /** Puts both snapshots back to the defaults. */
    virtual void initializeSnapshots() = 0;

    int getSnapshotIndex() const { return snapshotIndex.getValue(); }
    juce::Value getSnapshotIndexValue() const { return snapshotIndex; }

    /** Marks a snapshot as the active one without recalling it. */
    void setSnapshotIndex (int index) { snapshotIndex = index != snapshotA ? snapshotB : snapshotA; }

protected:
    Snapshot getSnapshot (int index) const;
    void setSnapshot (int index, const Snapshot&);
    void setSnapshotSlotOrder (int index, int band, int code);

    /** Appends both snapshots to a state element. */
    void writeSnapshots (juce::XmlElement& state) const;

    /** Takes the snapshots from a state element's first child. Unless that holds both, the present ones stay. */
    void restoreSnapshots (const juce::XmlElement& state);

private:
    juce::Value snapshotIndex;
    juce::CriticalSection snapshotLock;
    std::array<Snapshot, 2> snapshots;
};

#pragma once

#include "core/parameters/ParameterIndex.h"

#include <juce_data_structures/juce_data_structures.h>

/** Undo and redo for the parameters. Message thread only.

    A step is the difference between the live values and those at the end of the step before. The value tree's own
    undo is not used: the tree follows the parameters up to half a second late, and would cut the steps wrongly.
*/
class ParameterHistory
{
public:
    using Reader = std::function<ParameterValues()>;
    using Writer = std::function<void (const ParameterValues&)>;

    ParameterHistory (const ParameterValues& initialValues, Reader readLiveValues, Writer restoreValues);

    /** Makes one step of whatever has changed since the last, if anything has. */
    void closeStep();

    void undo();
    void redo();

private:
    class Step;

    void goTo (const ParameterValues&);

    const Reader read;
    const Writer restore;
    ParameterValues lastClosed;
    juce::UndoManager undoManager;
};

/*
 * Turns the difference between two readings of the parameters into an undo step. closeStep()
 * compares the live values with lastClosed and keeps both in a Step. undo() and redo() reach
 * goTo() through that Step, which writes the values out.
 */
#include "core/parameters/ParameterHistory.h"

class ParameterHistory::Step final : public juce::UndoableAction
{
public:
    Step (ParameterHistory& owner, const ParameterValues& valuesBefore, const ParameterValues& valuesAfter)
        : history (owner), before (valuesBefore), after (valuesAfter)
    {
    }

    bool perform() override
    {
        // A new step has already happened, and automation may have moved on since.
        if (history.undoManager.isPerformingUndoRedo())
            history.goTo (after);

        return true;
    }

    bool undo() override
    {
        history.goTo (before);
        return true;
    }

    /** The undo manager's default limit then keeps 500 steps. */
    int getSizeInUnits() override { return 60; }

private:
    ParameterHistory& history;
    const ParameterValues before, after;
};

ParameterHistory::ParameterHistory (const ParameterValues& initialValues, Reader readLiveValues, Writer restoreValues)
    : read (std::move (readLiveValues)), restore (std::move (restoreValues)), lastClosed (initialValues)
{
}

void ParameterHistory::closeStep()
{
    if (const auto live = read(); live != lastClosed)
    {
        undoManager.beginNewTransaction();
        undoManager.perform (new Step (*this, std::exchange (lastClosed, live), live));
    }
}

void ParameterHistory::undo()
{
    // Changes not yet closed become a step first, so that undo takes back just those.
    closeStep();
    undoManager.undo();
}

void ParameterHistory::redo()
{
    // If this records a step, the undo manager drops the undone ones, and nothing is left to redo.
    closeStep();
    undoManager.redo();
}

void ParameterHistory::goTo (const ParameterValues& values)
{
    restore (values);
    // Otherwise the next closeStep() would record the restore as a new change.
    lastClosed = values;
}

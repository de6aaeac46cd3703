/*
 * Passes samples from the message thread to the time-slice thread under one lock, and processes
 * them only when flagged as new.
 */
#include "editor/meters/GraphicalComponent.h"

GraphicalComponent::GraphicalComponent()
{
    startTimer (frameIntervalMs);
}

void GraphicalComponent::fill (float value)
{
    const juce::ScopedLock scopedLock (lock);
    samples.fill (value);
    newDataAvailable = true;
}

int GraphicalComponent::useTimeSlice()
{
    const juce::ScopedLock scopedLock (lock);

    if (std::exchange (newDataAvailable, false))
        processNewData();

    return sliceIntervalMs;
}

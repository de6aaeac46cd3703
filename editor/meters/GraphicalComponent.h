#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A display that is fed on the message thread, condenses its values on a time-slice thread and draws from its timer.

    Its owner stops the time-slice thread before the component goes.
*/
class GraphicalComponent : public juce::Component, public juce::TimeSliceClient, public juce::Timer
{
public:
    /** Replaces all of the samples with one value. */
    void fill (float value);

    int useTimeSlice() override;

protected:
    GraphicalComponent();

    /** Called on the time-slice thread, with the lock held, after the samples have changed. */
    virtual void processNewData() = 0;

    static constexpr int bufferSize = 64;

    /** Guards the samples and whatever processNewData() derives from them. */
    juce::CriticalSection lock;
    std::array<float, bufferSize> samples {};

private:
    static constexpr int sliceIntervalMs = 5;
    static constexpr int frameIntervalMs = 30;

    bool newDataAvailable = true;
};

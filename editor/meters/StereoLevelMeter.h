#pragma once

#include "editor/Kestrune_GuiCommon.h"
#include "editor/meters/SegmentedMeter.h"

/** A left and a right bar side by side, and the thread that condenses their levels. */
class StereoLevelMeter final : public Kestrune_GuiCommon
{
public:
    StereoLevelMeter();
    ~StereoLevelMeter() override;

    /** Linear peak levels; 1 is full scale. */
    void setLevels (float left, float right);

    /** Takes its upright bounds, turns a quarter clockwise about the parent's origin and moves by the offset. The bars
        then grow to the right, with the left channel on top.
    */
    void layOnSide (juce::Rectangle<int> uprightBounds, juce::Point<int> offset);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    SegmentedMeter leftMeter, rightMeter;
    juce::TimeSliceThread meterThread { "Meter Thread" };
};

#pragma once

#include "editor/meters/GraphicalComponent.h"

/** One channel's upright bar of 3 dB segments, fed with linear peak levels. It jumps up to a peak and falls back at
    about 30 dB a second, and repaints only when the number of lit segments changes.
*/
class SegmentedMeter final : public GraphicalComponent
{
public:
    SegmentedMeter() { setOpaque (true); }

    int getNumLitSegments() const noexcept { return numSegments; }

    void timerCallback() override;
    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void processNewData() override;

    /** Returns the level to show now and lowers it for the next frame. */
    float takeLevel();

    float level = 0.0f; // under the lock
    int numSegments = 0;
    juce::Image onImage, offImage;
};

#include "editor/meters/StereoLevelMeter.h"

StereoLevelMeter::StereoLevelMeter()
{
    for (auto* meter : { &leftMeter, &rightMeter })
    {
        addAndMakeVisible (meter);
        meterThread.addTimeSliceClient (meter);
    }

    meterThread.startThread (juce::Thread::Priority::normal);
}

StereoLevelMeter::~StereoLevelMeter()
{
    // The thread wakes at once. With a time-out, JUCE would kill it on a busy machine, perhaps holding a lock.
    constexpr int withoutTimeOut = -1;
    meterThread.stopThread (withoutTimeOut);
}

void StereoLevelMeter::setLevels (float left, float right)
{
    leftMeter.fill (left);
    rightMeter.fill (right);
}

void StereoLevelMeter::layOnSide (juce::Rectangle<int> uprightBounds, juce::Point<int> offset)
{
    // Written out, because the cosine of a rounded right angle is not quite 0 and would blur the bounds by a pixel.
    const juce::AffineTransform quarterTurn (0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f);

    setBounds (uprightBounds);
    setTransform (quarterTurn.translated (offset.toFloat()));
}

void StereoLevelMeter::resized()
{
    const auto half = proportionOfWidthInt (0.5f);
    leftMeter.setBounds (0, 0, half, getHeight());
    rightMeter.setBounds (half, 0, half, getHeight());
}

void StereoLevelMeter::paint (juce::Graphics& g)
{
    g.fillAll (sectionBodyColour);
}

/*
 * Holds a peak level that fades frame by frame, turns it into a count of lit segments and draws
 * the bar from two images made in resized(). processNewData() raises the level on the time-slice
 * thread, and the timer takes and lowers it on the message thread, so both work under the lock.
 */
#include "editor/meters/SegmentedMeter.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
constexpr int numGreenSegments = 10, numYellowSegments = 4, numRedSegments = 2;
constexpr int numSegmentsAtFullScale = numGreenSegments + numYellowSegments;
constexpr int totalNumSegments = numSegmentsAtFullScale + numRedSegments;
constexpr float decibelsPerSegment = 3.0f;
constexpr float decayPerFrame = 0.9f;

// Full scale, a gain of 1, is 0 dB and lights 14 segments. A gain of 0.5 is about -6 dB: -6 / 3 +
// 14 = 12. Silence comes out as -100 dB and is clamped to 0, and +6 dB or more lights all 16.
int segmentsFor (float level)
{
    const auto segments = juce::Decibels::gainToDecibels (level) / decibelsPerSegment + (float) numSegmentsAtFullScale;
    return juce::roundToInt (juce::jlimit (0.0f, (float) totalNumSegments, segments));
}

/** Segments count from 1 at the bottom. */
juce::Colour onColour (int segment)
{
    if (segment <= numGreenSegments)
        return juce::Colours::green.brighter (0.8f);

    return (segment <= numSegmentsAtFullScale ? juce::Colours::orange : juce::Colours::red).brighter (0.4f);
}

juce::Image renderBar (int width, int height, bool isLit)
{
    if (width <= 0 || height <= 0)
        return {};

    const juce::Colour offColour (0xff656565);
    const auto right = (float) (width - 1), bottom = (float) (height - 1);
    const auto segmentHeight = bottom / (float) totalNumSegments;

    juce::Image image (juce::Image::RGB, width, height, true);
    juce::Graphics g (image);

    for (int segment = 1; segment <= totalNumSegments; ++segment)
    {
        const auto top = bottom - (float) segment * segmentHeight;

        g.setColour (isLit ? onColour (segment) : offColour);
        g.fillRect (1.0f, top, std::max (right - 1.0f, 0.0f), segmentHeight);
        g.setColour (juce::Colours::black);
        g.drawLine (1.0f, top, right, top, 2.0f);
    }

    g.drawRect (image.getBounds());
    return image;
}
} // namespace

void SegmentedMeter::processNewData()
{
    // The maximum keeps a short peak that a later fill would otherwise replace before the timer
    // reads it.
    level = std::max (level, *std::max_element (samples.begin(), samples.end()));
}

float SegmentedMeter::takeLevel()
{
    const juce::ScopedLock scopedLock (lock);
    return std::exchange (level, level * decayPerFrame);
}

void SegmentedMeter::timerCallback()
{
    const auto prevNumSegments = std::exchange (numSegments, segmentsFor (takeLevel()));

    if (numSegments != prevNumSegments)
        repaint();
}

void SegmentedMeter::resized()
{
    onImage = renderBar (getWidth(), getHeight(), true);
    offImage = renderBar (getWidth(), getHeight(), false);
}

void SegmentedMeter::paint (juce::Graphics& g)
{
    // The unlit image covers the lit one from the top down. At 160 pixels and 12 segments, the
    // lower 120 stay lit.
    const auto litHeight = proportionOfHeight ((float) numSegments / (float) totalNumSegments);

    g.fillAll (juce::Colour (0xff121212));
    g.drawImageAt (onImage, 0, 0);
    g.drawImageAt (offImage.getClippedImage (getLocalBounds().withTrimmedBottom (litHeight)), 0, 0);
}

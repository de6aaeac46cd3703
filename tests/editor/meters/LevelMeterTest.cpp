/*
 * Checks the level meter in two ways. The MeterBar tests drive one bar by hand through
 * showFrame(), which hands over a level, does the thread's work and then the timer's, so that
 * every frame is repeatable. The StereoMeter test lets the real thread and timer run and therefore
 * waits with pumpUntil() for results.
 */
#include "editor/meters/StereoLevelMeter.h"
#include "tests/editor/ComponentSearch.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
struct RepaintCounter final : juce::CachedComponentImage
{
    explicit RepaintCounter (int& countToRaise) : count (countToRaise) {}

    // The count is raised before the comparison, so this returns true, which tells JUCE to carry
    // on with the repaint as usual.
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    int& count;
};

/** Stands in for the meter's thread and its timer, one frame at a time. */
struct MeterBar : testing::Test
{
    int showFrame (float level)
    {
        meter.fill (level);
        meter.useTimeSlice();
        meter.timerCallback();
        return meter.getNumLitSegments();
    }

    SegmentedMeter meter;
};

TEST_F (MeterBar, LightsOneSegmentForEveryThreeDecibels)
{
    // The levels rise because a fall would take many frames. The counts fit marks 3 dB apart, the
    // fourteenth at 0 dB, with a segment lit from 1.5 dB below its mark: 0.01 is -40 dB and lights
    // the first, whose mark is -39 dB, but 0.008 is about -41.9 dB and does not.
    const std::pair<float, int> risingLevels[] { { -1.0f, 0 },  { 0.0f, 0 },  { std::nanf (""), 0 }, { 0.001f, 0 },
                                                 { 0.008f, 0 }, { 0.01f, 1 }, { 0.5f, 12 },          { 1.0f, 14 },
                                                 { 1.4f, 15 },  { 2.0f, 16 }, { 100.0f, 16 } };

    for (const auto& [level, segments] : risingLevels)
        EXPECT_EQ (showFrame (level), segments) << level;
}

TEST_F (MeterBar, FallsSlowlyAndJumpsUpAtOnce)
{
    // 0.915 dB a frame, and a segment goes out 1.5 dB below its mark.
    EXPECT_EQ (showFrame (1.0f), 14);

    // After one frame the bar stands at -0.915 dB and keeps 14. The second brings -1.83 dB, past
    // -1.5, and 13 remain; the fifth brings -4.575 dB, past -4.5, and 12 remain.
    for (const auto segments : { 14, 13, 13, 13, 12, 12, 12, 12, 11, 11 })
        EXPECT_EQ (showFrame (0.01f), segments);

    EXPECT_EQ (showFrame (1.0f), 14);
}

TEST_F (MeterBar, TakesEachLevelOnlyOnce)
{
    showFrame (1.0f);

    // No new level is filled in, so the bar must sink: 50 frames take off about 45 dB, enough to
    // put out the lowest segment.
    for (int frame = 0; frame < 50; ++frame)
    {
        meter.useTimeSlice();
        meter.timerCallback();
    }

    EXPECT_EQ (meter.getNumLitSegments(), 0);
}

TEST_F (MeterBar, RepaintsOnlyWhenASegmentChanges)
{
    int repaints = 0;
    meter.setSize (10, 161);
    meter.setVisible (true);
    meter.setCachedComponentImage (std::make_unique<RepaintCounter> (repaints).release());
    // Setting the cached image causes a repaint itself, which must not count.
    repaints = 0;

    for (const auto level : { 0.0f, 0.0f, 0.5f, 0.5f, 0.52f, 0.49f })
        showFrame (level);

    EXPECT_EQ (repaints, 1);
}

TEST_F (MeterBar, ShowsGreenOrangeAndRedFromTheBottomAtAnySize)
{
    const auto segmentsFromTheBottom = [this]
    {
        const std::map<juce::uint32, char> letters {
            { 0xff71b871, 'g' }, { 0xffffbe48, 'o' }, { 0xffff4848, 'r' }, { 0xff656565, '.' }
        };
        const auto image = meter.createComponentSnapshot (meter.getLocalBounds());
        std::string segments;

        // Samples the middle of each sixteenth of the height, from 31/32 at the bottom up to 1/32
        // at the top. A colour missing from the map makes at() throw.
        for (int i = 0; i < 16; ++i)
            segments += letters.at (image.getPixelAt (5, image.getHeight() * (31 - 2 * i) / 32).getARGB());

        return segments;
    };

    meter.setSize (10, 161);
    EXPECT_EQ (segmentsFromTheBottom(), "................");
    showFrame (0.5f);
    EXPECT_EQ (segmentsFromTheBottom(), "ggggggggggoo....");

    meter.setSize (10, 0);
    meter.setSize (20, 400);
    showFrame (2.0f);
    EXPECT_EQ (segmentsFromTheBottom(), "ggggggggggoooorr");
}

int countMeterThreads()
{
    int count = 0;

    // Linux shows each thread of the process as a folder here, with its name in comm. A thread may
    // end between the listing and the opening, hence the openedOk() check.
    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
        if (juce::FileInputStream name (task.getChildFile ("comm")); name.openedOk())
            count += name.readNextLine() == "Meter Thread" ? 1 : 0;

    return count;
}

TEST (StereoMeter, RunsOnItsOwnThreadWhichGoesWithIt)
{
    {
        StereoLevelMeter meter;
        const auto bars = findAll<SegmentedMeter> (meter);

        meter.setLevels (1.0f, 0.0f);
        EXPECT_TRUE (pumpUntil ([&] { return bars[0]->getNumLitSegments() > 0; }));
        EXPECT_EQ (bars[1]->getNumLitSegments(), 0);
        EXPECT_TRUE (pumpUntil ([] { return countMeterThreads() == 1; }));
    }

    // Each meter is destroyed as soon as its levels are set, so its thread may have to stop when
    // it has hardly begun.
    for (int i = 0; i < 50; ++i)
        StereoLevelMeter().setLevels (1.0f, 1.0f);

    EXPECT_TRUE (pumpUntil ([] { return countMeterThreads() == 0; }));
}
} // namespace

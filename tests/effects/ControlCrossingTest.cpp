#include "effects/delay/DelayTime.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/LfoPhaseGenerator.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

/*  Two changes that meet on different threads: a control moved while the host prepares a new rate, or while a block
    takes the host's tempo. Whichever reaches a point on a control's way first is held there while the other runs
    whole; afterwards the effect must go by the last value of each.
*/

namespace
{
struct Hold
{
    ControlCrossing point;
    bool holdsTheFirst; // else the second is held, while the first runs
};

std::vector<Hold> everyHold()
{
    std::vector<Hold> holds;

    for (const auto point : { ControlCrossing::stored, ControlCrossing::read })
        for (const auto first : { true, false })
            holds.push_back ({ point, first });

    return holds;
}

std::string describe (const Hold& hold)
{
    return std::string (hold.holdsTheFirst ? "the first" : "the second") + " held where a control is "
           + (hold.point == ControlCrossing::stored ? "stored" : "read");
}

/** Runs the held change on a thread of its own. The first time that thread passes the point, it waits there while the
    other change runs whole on another thread; where it never passes the point, the other change runs after it.
*/
class Overlap
{
public:
    Overlap (const Hold& hold, std::function<void()> first, std::function<void()> second)
    {
        auto& held = hold.holdsTheFirst ? first : second;
        other = hold.holdsTheFirst ? std::move (second) : std::move (first);
        point = hold.point;
        heldThread = {};
        otherHasRun = false;
        whileControlsCross = pause;

        std::thread (
            [&]
            {
                heldThread = std::this_thread::get_id();
                held();
            })
            .join();

        whileControlsCross = nullptr;

        if (! otherHasRun)
            other();
    }

private:
    static void pause (ControlCrossing reached)
    {
        if (reached == point && std::this_thread::get_id() == heldThread && ! std::exchange (otherHasRun, true))
            std::thread (other).join();
    }

    static inline ControlCrossing point;
    static inline std::function<void()> other;
    static inline std::thread::id heldThread;
    static inline bool otherHasRun = false;
};

/** The mean step of the phase over a block, its wraps undone. */
double meanIncrement (LfoPhaseGenerator& lfo)
{
    Signal phases (4096);
    lfo.renderMono (phases.data(), (int) phases.size());
    double travelled = 0.0;

    for (size_t i = 1; i < phases.size(); ++i)
        travelled += phases[i] - phases[i - 1] + (phases[i] < phases[i - 1] ? 1.0 : 0.0);

    return travelled / (double) (phases.size() - 1);
}

TEST (ControlCrossing, ARateKnobMovedWhileANewRateIsPreparedSetsTheLfoByTheNewRate)
{
    constexpr float minHz = 0.1f, maxHz = 12.0f, newRate = 96000.0f, newKnob = 0.8f;
    const auto expected = (double) mapToLogRange (newKnob, minHz, maxHz) / newRate;

    for (const auto& hold : everyHold())
    {
        LfoPhaseGenerator lfo (44100.0f, minHz, maxHz);
        meanIncrement (lfo);

        // The host prepares, then plays a block, while the knob moves on a thread of its own.
        Overlap (
            hold, [&] { lfo.setRate (newKnob); },
            [&]
            {
                lfo.setSampleRate (newRate);
                meanIncrement (lfo);
            });

        EXPECT_NEAR (meanIncrement (lfo), expected, expected * 1.0e-4) << describe (hold);
    }
}

TEST (ControlCrossing, ATimeKnobMovedWhileABlockTakesANewTempoSetsTheEchoByBoth)
{
    constexpr float firstBpm = 120.0f, newBpm = 90.0f, newKnob = 0.8f;
    constexpr DelayTime::Character character { 0.5f, 0.0004, 0.77f, 0.0004, 0.0004 };
    const auto expected = juce::jlimit (0.03f, DelayTime::longestSeconds, noteLengthSeconds (newKnob, newBpm));
    ASSERT_NE (expected, noteLengthSeconds (0.5f, newBpm));
    ASSERT_NE (expected, noteLengthSeconds (newKnob, firstBpm));

    for (const auto& hold : everyHold())
    {
        DelayTime time (44100.0f, character);
        time.setSync (true);
        time.beginBlock (firstBpm);
        time.getNextSeconds();

        Overlap (
            hold, [&] { time.setTimeKnob (newKnob); },
            [&]
            {
                time.beginBlock (newBpm);
                time.getNextSeconds();
            });

        // Well past the ramp's 17 steps.
        float seconds = 0.0f;

        for (int block = 0; block < 100; ++block)
        {
            time.beginBlock (newBpm);
            seconds = time.getNextSeconds();
        }

        EXPECT_FLOAT_EQ (seconds, expected) << describe (hold);
    }
}
} // namespace

/*
 * Tests the small parts that the effects share: control curves, filters, a ramp, a stereo phase
 * generator and a delay line with its allpass reader. Each part is driven directly, without an
 * effect around it.
 */
#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/LfoPhaseGenerator.h"
#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/dsp/Ramp.h"
#include "effects/dsp/StateVariableFilter.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
TEST (ControlMaps, ReachTheirLandmarks)
{
    EXPECT_NEAR (mapToDelayTime (0.5f), std::sqrt (0.03), 1.0e-6);
    EXPECT_NEAR (expCurve (0.5f), (std::sqrt (20.0) - 1.0) / 19.0, 1.0e-6);
    EXPECT_EQ (mapToDampingCutoff (0.0f, 18000.0f), 18000.0f);
    EXPECT_EQ (mapToDampingCutoff (1.0f, 18000.0f), 300.0f);
    EXPECT_NEAR (decibels (mapToGain (1.0f)), 12.0, 1.0e-5);

    // At 120 beats a minute a beat lasts 0.5 s, so 0.333 beats are 0.1665 s. The first element
    // names its type, which the braces after it rely on.
    for (const auto& [x, beats] : { std::pair (0.0f, 0.125), { 0.3f, 0.333 }, { 0.5f, 0.5 }, { 1.0f, 2.0 } })
        EXPECT_NEAR (noteLengthSeconds (x, 120.0f), beats * 0.5, 1.0e-6);

    // The fast root is exact at 0.25 and 1 but runs straight between them in places: 0.5 gives
    // 0.75, not 0.707. The tolerance lets the root of zero be a tiny number.
    for (const auto& [x, root] : { std::pair (0.25f, 0.5f), { 0.5f, 0.75f }, { 1.0f, 1.0f }, { -0.0f, 0.0f } })
        EXPECT_NEAR (fastSqrt (x), root, 1.0e-19);
}

TEST (Filters, KeepTheirTuningAcrossARateChange)
{
    OnePoleTptFilter onePole (44100.0f, 1000.0f);
    StateVariableFilter bandPass (44100.0f);
    bandPass.setCutoff (1000.0f);
    bandPass.setResonance (1.0f);
    // The cutoffs must stay at 1000 Hz. Coefficients kept from 44100 Hz would move them to about
    // 2177 Hz.
    onePole.setSampleRate (96000.0f);
    bandPass.setSampleRate (96000.0f);

    auto lowPassed = sine (1000.0, 96000.0, 19200, 1.0f), bandPassed = lowPassed;
    onePole.lowPass (lowPassed.data(), 19200);

    for (auto& x : bandPassed)
        x = bandPass.processBandPass (x);

    // Only the second half is measured, after the filters have settled. A one-pole passes sqrt
    // (0.5) at its cutoff.
    EXPECT_NEAR (peak (tail (lowPassed, 9600)), std::sqrt (0.5), 0.001);
    EXPECT_NEAR (peak (tail (bandPassed, 9600)), 8.1, 0.01);
}

TEST (Ramp, StaysBetweenItsTargetsWhileAnotherThreadSetsThem)
{
    constexpr float lowHz = 100.0f, highHz = 18000.0f;
    Ramp cutoff (44100.0f, lowHz, 0.0001);
    // The ramp starts on a target, so that its first values already lie within the range under
    // test.
    cutoff.jumpToTarget();
    std::atomic<bool> isTurning { true };

    std::thread knob (
        [&]
        {
            for (int turn = 0; turn < 4'000'000; ++turn)
                cutoff.setTargetValue (turn % 2 == 0 ? highHz : lowHz);

            isTurning = false;
        });

    auto reached = juce::Range<float>::emptyRange (lowHz);

    while (isTurning)
        reached = reached.getUnionWith (cutoff.getNextValue());

    knob.join();
    // A step worked out for one target but used towards the other would carry the value past these
    // ends.
    EXPECT_GT (reached.getStart(), lowHz - 1.0f);
    EXPECT_LT (reached.getEnd(), highHz + 1.0f);
}

TEST (LfoPhaseGenerator, WrapsAtOneExceptWithAnOffset)
{
    Signal left (5), right (5);

    // The phase advances by a quarter per sample, with the right side half a turn ahead.
    LfoPhaseGenerator (4.0f, 1.0f, 1.0f).renderStereo (left.data(), right.data(), 5);
    EXPECT_EQ (left, (Signal { 0.25f, 0.5f, 0.75f, 0.0f, 0.25f }));
    EXPECT_EQ (right, (Signal { 0.75f, 0.0f, 0.25f, 0.5f, 0.75f }));

    // A new generator starts from the same phase. Here a phase of exactly 1.0 is kept, where the
    // plain version gives 0.0.
    LfoPhaseGenerator (4.0f, 1.0f, 1.0f).renderStereoOffset (left.data(), right.data(), 5, 0.5f);
    EXPECT_EQ (left, (Signal { 0.25f, 0.5f, 0.75f, 1.0f, 0.25f }));
    EXPECT_EQ (right, (Signal { 0.75f, 1.0f, 0.25f, 0.5f, 0.75f }));
}

TEST (DelayLine, ClearEmptiesTheRingHoweverMuchWasWritten)
{
    DelayLine ring (100.0f, 1.0);

    // The ring holds 100 samples, so these counts fill it in part, exactly, and with 30 samples
    // overwritten.
    for (const auto numWritten : { 30, 100, 130, 5 })
    {
        for (int i = 0; i < numWritten; ++i)
            DelayLine::Head (ring).write (1.0f);

        ring.clear();

        for (int delay = 1; delay <= 100; ++delay)
            ASSERT_EQ (DelayLine::Head (ring).at (delay), 0.0f) << numWritten;
    }
}

TEST (AllpassTap, DoesNotRingForEverAtAWholeNumberOfSamples)
{
    DelayLine ring (100.0f, 1.0);
    DelayLine::Head line { ring };
    AllpassTap tap;
    Signal output;

    // The delay settles on a whole number while the impulse is passing.
    for (const auto x : impulse (20000))
    {
        // At a whole number of samples, a first-order allpass interpolator can have its pole on
        // the unit circle, where whatever is left of the impulse would alternate without decay.
        output.push_back (tap.read (line, output.size() <= 10 ? 10.5f : 10.0f));
        line.write (x);
    }

    EXPECT_LT (peak (tail (output, 100)), 1.0e-6f);
}
} // namespace

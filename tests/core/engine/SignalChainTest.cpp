/*
 * Plays test signals through a ProcessorRig and compares the sound with figures worked out by
 * hand: crossover, gain, pan, width, mute, equaliser, limiters, bypass and meters. Settings given
 * to the constructor are there from the first sample, while those given to `set` change a rig that
 * is already in use, and several tests depend on which way is taken. Gains are read in decibels
 * against `neutralGain`, and delays are counted in samples. One test drives LookaheadLimiter
 * directly, to see its output sample by sample.
 */
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
using Settings = ProcessorRig::Settings;

// The centre positions of the band pan and the master pan do not have a gain of 1, so both are
// divided out before a level counts as 0 dB.
constexpr auto neutralGain = ProcessorRig::bandCentreGain * ProcessorRig::masterCentreGain;
// In samples, not time: the limiter test below finds the same 220 at four rates.
constexpr int bandLatency = 220;

// "input" becomes lowband_input, midband_input and highband_input. With equal values in all three
// bands, a gain measured at one frequency does not depend on which band carries it.
Settings inEveryBand (const juce::String& name, float value)
{
    return { { "lowband_" + name, value }, { "midband_" + name, value }, { "highband_" + name, value } };
}

double decibelsAboveNeutral (ProcessorRig& rig, double hz, int channel = 0)
{
    return decibels (rig.gainAt (hz, channel) / neutralGain);
}

TEST (Crossover, BandsSumToAFlatMagnitudeAtAnyRateAndSetting)
{
    const struct
    {
        double sampleRate;
        float lowMid, midHigh;
    } cases[] { { 44100.0, 0.5f, 0.5f },  { 48000.0, 0.0f, 1.0f },
                { 192000.0, 1.0f, 0.0f }, { 32000.0, 0.5f, 0.7569618f }, // a quarter of the rate
                { 32000.0, 0.5f, 1.0f },                                 // beyond the polynomial's quadrants
                { 8000.0, 0.5f, 0.5f } };                                // above Nyquist

    for (const auto& c : cases)
    {
        ProcessorRig rig ({ { "lowmid_freq", c.lowMid }, { "midhigh_freq", c.midHigh } }, c.sampleRate);

        // The last two frequencies move with the rate: at 8000 Hz they are 1600 and 3600 Hz, still
        // below the Nyquist frequency of 4000 Hz.
        for (const auto hz : { 50.0, 255.0, 1350.0, 0.2 * c.sampleRate, 0.45 * c.sampleRate })
            EXPECT_NEAR (decibelsAboveNeutral (rig, hz), 0.0, 0.01) << hz << " Hz at " << c.sampleRate;
    }
}

TEST (Crossover, OuterBandsAreSixDecibelsDownAtTheirCrossoverPoints)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        // With the other bands muted, one side of a crossover is heard alone. Half the amplitude
        // is -6.02 dB, and two halves in phase add up to the flat sum tested above. The low
        // crossover is left at its default, the geometric mean of 50 and 1300 Hz, about 255 Hz.
        ProcessorRig low ({ { "midband_mute", 1.0f }, { "highband_mute", 1.0f } }, sampleRate);
        EXPECT_NEAR (decibelsAboveNeutral (low, std::sqrt (50.0 * 1300.0)), -6.02, 0.02);
        EXPECT_LT (decibelsAboveNeutral (low, 5000.0), -50.0);

        ProcessorRig high ({ { "lowband_mute", 1.0f }, { "midband_mute", 1.0f }, { "midhigh_freq", 1.0f } },
                           sampleRate);
        EXPECT_NEAR (decibelsAboveNeutral (high, 14000.0), -6.02, 0.02);
        EXPECT_LT (decibelsAboveNeutral (high, 500.0), -50.0);
    }
}

TEST (SignalChain, GainAndPanFollowTheirLaws)
{
    // A band's pan loses a factor of 1.4, about 2.9 dB, as soon as it leaves the exact centre, so
    // 0.5001 already shows the drop.
    const auto offCentre = decibels (1.0 / 1.4);
    // Takes the band's centre gain back out of the reference, so that the pan cases can be written
    // relative to a gain of 1. At one third the gains are 0.866 and 0.5, whose squares add up to
    // 1.
    const auto hardPanned = decibels (1.0 / ProcessorRig::bandCentreGain);

    const struct
    {
        Settings settings;
        double leftDb, rightDb;
    } cases[] { { { { "master_input", 0.0f } }, -12.0, -12.0 },
                { { { "master_output", 0.75f } }, 6.0, 6.0 },
                { { { "master_width", 0.0f } }, 0.0, 0.0 },
                { { { "master_pan", 0.25f } }, decibels (0.875 / 0.75), decibels (0.5 / 0.75) },
                { inEveryBand ("input", 0.75f), 3.0, 3.0 },
                { inEveryBand ("output", 0.0f), -24.0, -24.0 },
                { inEveryBand ("pan", 0.5001f), offCentre, offCentre },
                { inEveryBand ("pan", 1.0f / 3.0f), hardPanned + decibels (std::sqrt (0.75)), hardPanned - 6.02 } };

    for (const auto& c : cases)
    {
        ProcessorRig rig (c.settings);
        EXPECT_NEAR (decibelsAboveNeutral (rig, 1000.0, 0), c.leftDb, 0.01) << c.settings.front().first;
        EXPECT_NEAR (decibelsAboveNeutral (rig, 1000.0, 1), c.rightDb, 0.01) << c.settings.front().first;
    }
}

TEST (SignalChain, WidthScalesMidAndSideWhetherOrNotPreparationMakesItsRampJump)
{
    // A tone in the left channel alone is half mid and half side. Left is their sum and right
    // their difference: a width of 0.25 gives 0.5 + 0.24875 = 0.74875 and 0.25125. At full width
    // both are divided by 2.99, so left stays at 1.
    const struct
    {
        float width;
        double mid, side;
    } cases[] {
        { 0.0f, 0.5, 0.0 }, { 0.25f, 0.5, 0.5 * 0.4975 }, { 0.5f, 0.5, 0.5 }, { 1.0f, 1.0 / 2.99, 1.99 / 2.99 }
    };

    for (const auto sampleRate : { 44100.0, 48000.0 })
        for (const auto& c : cases)
        {
            ProcessorRig rig (inEveryBand ("width", c.width), sampleRate);
            const auto output = rig.render ({ sine (1000.0, sampleRate, 96000, 0.1f), silence (96000) });
            const auto gainOf = [&] (const Signal& channel)
            { return partialAmplitude (tail (channel, 9600), 1000.0, sampleRate) / (0.1 * neutralGain); };

            EXPECT_NEAR (gainOf (output.left), c.mid + c.side, 0.001);
            // At full width the side outweighs the mid and the right channel turns over. A
            // measured amplitude has no sign, hence the absolute value.
            EXPECT_NEAR (gainOf (output.right), std::abs (c.mid - c.side), 0.001);
        }
}

TEST (SignalChain, MutingFadesOverSeventeenBlocks)
{
    ProcessorRig rig ({}, 44100.0, 441);
    const auto tone = sine (1000.0, 44100.0, 441 * 200);
    const auto full = peak (tail (rig.render (tone).left, 441));

    rig.set (inEveryBand ("mute", 1.0f));
    const auto fade = rig.render (tone).left;

    // A block of 441 samples holds ten whole periods of the tone, so its peak shows the gain of
    // that block. The first is already at 16/17, the sixteenth at 1/17, and the last two are
    // silent.
    for (int block = 0; block < 18; ++block)
        EXPECT_NEAR (peak (slice (fade, 441 * block, 441)) / full, std::max (0, 16 - block) / 17.0, 0.001);
}

TEST (MasterEq, EachBellHasItsGainAtItsCentre)
{
    // Gain runs linearly from -12 dB at 0 to 12 dB at 1, so 0.25 is -6 dB. A frequency of 0.5 is
    // the geometric middle of the range, about 110 Hz for the low bell.
    const struct
    {
        const char* bell;
        float gain, frequency;
        double hz, db;
    } cases[] { { "low", 0.0f, 0.5f, std::sqrt (30.0 * 400.0), -12.0 },
                { "mid", 1.0f, 0.5f, 1000.0, 12.0 },
                { "mid", 0.25f, 1.0f, 5000.0, -6.0 },
                { "high", 0.75f, 0.0f, 2500.0, 6.0 } };

    for (const auto sampleRate : { 44100.0, 96000.0 })
        for (const auto& c : cases)
        {
            const auto prefix = juce::String ("mastereq_") + c.bell;
            ProcessorRig rig ({ { prefix + "gain", c.gain }, { prefix + "freq", c.frequency } }, sampleRate);
            EXPECT_NEAR (decibelsAboveNeutral (rig, c.hz), 0.0, 0.01) << "while it is off";

            rig.set ({ { "mastereq_onoff", 1.0f } });
            EXPECT_NEAR (decibelsAboveNeutral (rig, c.hz, 1), c.db, 0.02) << c.bell << " at " << sampleRate;
        }
}

TEST (Limiter, HoldsAStepToItsCeilingAtEveryRate)
{
    for (const auto sampleRate : { 44100.0f, 48000.0f, 96000.0f, 192000.0f })
    {
        LookaheadLimiter limiter (sampleRate);
        Signal left (4000, 0.1f), right (4000, -4.0f);
        limiter.process (left.data(), right.data(), 4000);

        EXPECT_EQ (peak (slice (right, 0, 220)), 0.0f);
        // The first sample of the step to come out must already be at the ceiling, so the gain has
        // to fall while the look-ahead is still silent. The peak on the next line rules out an
        // overshoot later.
        EXPECT_NEAR (decibels (-right[220]), -0.3, 0.08) << sampleRate;
        EXPECT_NEAR (decibels (peak (right)), -0.3, 0.08) << sampleRate;
        // 0.1 / -4 = -0.025 survives only if the quiet channel is turned down by the same gain as
        // the loud one.
        EXPECT_NEAR (left.back() / right.back(), -0.025, 1.0e-6) << "the channels are linked";
    }
}

TEST (Limiter, SwitchesChooseTheCeilingOfABandAndOfTheMaster)
{
    const auto peakDb = [] (const Settings& settings)
    {
        ProcessorRig rig (settings);
        // Leaves one band sounding, since three bands held to their ceilings separately could add
        // up to more than one ceiling.
        rig.set ({ { "lowband_mute", 1.0f }, { "highband_mute", 1.0f } });
        return decibels (peak (tail (rig.render (sine (1000.0, 48000.0, 48000, 10.0f)).left, 4800)));
    };

    // A band's ceiling applies before the master pan, whose gain therefore shows in the result;
    // the master's applies after it. The tone of 10 is 20 dB, well above each ceiling, and even an
    // unswitched band stops at 12 dB.
    const auto masterPanDb = decibels (ProcessorRig::masterCentreGain);
    EXPECT_NEAR (peakDb ({}), 12.0 + masterPanDb, 0.05);
    EXPECT_NEAR (peakDb ({ { "midband_limit", 1.0f } }), -0.3 + masterPanDb, 0.05);
    EXPECT_NEAR (peakDb ({ { "master_limit", 1.0f } }), -0.3, 0.05);
}

TEST (Limiter, MasterAddsItsDelayOnlyWhileOnAndStartsEmpty)
{
    ProcessorRig rig;
    const auto firstSound = [&] (const Signal& input)
    {
        const auto output = rig.render (input).left;
        // Gives the length of the output if nothing sounds, so silence cannot pass for a delay of
        // 220 or 440.
        return std::find_if (output.begin(), output.end(), [] (float x) { return x != 0.0f; }) - output.begin();
    };

    rig.settle();
    EXPECT_EQ (firstSound (impulse (4800)), bandLatency);

    rig.set ({ { "master_limit", 1.0f } });
    EXPECT_EQ (firstSound (noise (4800)), 2 * bandLatency);

    // The noise above ends with samples still inside the master's look-ahead. They must be gone
    // when the limiter comes on again, though only silence was played in between.
    rig.set ({ { "master_limit", 0.0f } });
    rig.render (silence (4800));
    rig.set ({ { "master_limit", 1.0f } });
    EXPECT_EQ (peak (rig.render (silence (4800)).left), 0.0f);
}

TEST (BandBypass, KeepsTheBandInTimeAndReplaysNothing)
{
    ProcessorRig toggled, untouched;
    toggled.settle();
    untouched.settle();

    // A bypassed band lacks only its pan gain of 0.99.
    for (int round = 0; round < 6; ++round)
    {
        toggled.set ({ { "midband_bypass", (float) (round % 2) } });
        // The 64 samples of round 3 are fewer than the 220 of look-ahead, so the bypass ends while
        // sound from before it is still on its way. The missing 0.01 of a level of 0.25 is 0.0025,
        // within the 0.004 allowed; a shift in time would far exceed it.
        const auto input = noise (round == 3 ? 64 : 4096, 0.25f, round);
        EXPECT_LT (largestDifference (toggled.render (input).left, untouched.render (input).left), 0.004f) << round;
    }
}

TEST (BandBypass, LetsNoUnlimitedPeakOutOfTheLookAhead)
{
    ProcessorRig rig (inEveryBand ("limit", 1.0f));
    rig.set (inEveryBand ("input", 1.0f));
    const auto tone = sine (1000.0, 48000.0, 48000);
    const auto limitedPeak = peak (tail (rig.render (tone).left, 4800));

    rig.set (inEveryBand ("bypass", 1.0f));
    // The peak covers the whole render, including the first samples after the switch, when the
    // look-ahead still holds the boosted tone.
    EXPECT_LE (peak (rig.render (tone).left), 1.1f * limitedPeak) << "unlimited, it would be over four times as high";
}

TEST (SignalChain, TakesUnusableSamplesAsZeroUnlessBypassed)
{
    const Settings settings { { "lowband_fxslot1", ProcessorRig::typeValue (EffectType::delay) } };

    // 3.0e38 is finite, yet it must be dropped like the other two. The delay would repeat anything
    // that got through.
    for (const auto unusable : { std::nanf (""), -std::numeric_limits<float>::infinity(), 3.0e38f })
    {
        auto damaged = noise (4800), clean = damaged;
        damaged[100] = unusable;
        clean[100] = 0.0f;
        EXPECT_EQ (ProcessorRig (settings).render (damaged), ProcessorRig (settings).render (clean));

        const auto bypassed = ProcessorRig ({ { "master_bypass", 1.0f } }).render (damaged).left;
        // Compares bits, because a NaN is unequal even to itself.
        EXPECT_EQ (std::memcmp (bypassed.data(), damaged.data(), damaged.size() * sizeof (float)), 0);
    }
}

TEST (SignalChain, InputBelowTheSilenceThresholdComesOutAsExactSilence)
{
    // The two levels lie on either side of the threshold.
    EXPECT_EQ (peak (ProcessorRig().render (noise (4800, 2.9e-6f)).left), 0.0f);
    EXPECT_GT (peak (ProcessorRig().render (noise (4800, 4.0e-6f)).left), 0.0f);
}

TEST (Meters, ShowEachBandAfterItsMuteAndTheOutputUpToTwo)
{
    ProcessorRig rig ({ { "highband_mute", 1.0f } }, 48000.0, 2400);
    // One period of 20 Hz is 2400 samples, exactly a block, so each block contains the full peak.
    const StereoSignal bass { sine (20.0, 48000.0, 96000, 0.5f), sine (20.0, 48000.0, 96000, 3.0f) };
    rig.render (bass);

    const auto levels = rig.processor.getMeterLevels();
    // Left and right in turn for the low, mid and high bands and the output. The right channel's
    // 3.0 reads as 2.0, and 0.02 is what the crossover lets into the mid band.
    const MeterLevels expected { 0.5f, 2.0f, 0.0f, 0.02f, 0.0f, 0.0f, 0.5f, 2.0f };

    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR (levels[i], expected[i], 0.01f) << i;

    rig.set ({ { "master_bypass", 1.0f } });
    rig.render (Signal (8 * 2400, -0.25f));
    EXPECT_EQ (rig.processor.getMeterLevels(), (MeterLevels { 0, 0, 0, 0, 0, 0, 0.25f, 0.25f }));
}
} // namespace

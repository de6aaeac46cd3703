/*
 * Measures the gain of each tap on both sides for each mode, then how the pattern repeats, then
 * the damping of the highs. Tone bursts are shorter than the 0.1 s between taps, so each tap can
 * be read on its own.
 */
#include "effects/delay/VnMTapDelayProcessor.h"

#include "tests/effects/delay/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using MTap = VnMTapDelayProcessor;

/** The taps lie at 0.1, 0.2, 0.3 and 0.4 s. */
const ControlValues fourTenths { { MTap::time, 0.5f }, { MTap::sync, 1.0f }, { MTap::level, 1.0f } };
// A beat lasts 0.8 s at this tempo, and the synced time at 0.5 is half a beat, 0.4 s, which the
// taps divide into quarters.
constexpr auto fourTenthsBpm = 75.0;

TEST (MTapDelay, ModeChoosesTheTapsAndSpreadFansOutOnlyThose)
{
    const std::vector<int> tapsOfMode[] { { 1 },    { 2 },    { 3 },    { 4 },       { 1, 2 },    { 2, 3 },
                                          { 3, 4 }, { 1, 3 }, { 2, 4 }, { 1, 2, 3 }, { 2, 3, 4 }, { 1, 2, 3, 4 } };

    auto rig = makeRig<MTap> (fourTenths);
    rig.playHead.bpm = fourTenthsBpm;
    // With feedback, repeats of the pattern would be added to the taps of later renders.
    rig.set ({ { MTap::feedback, 0.0f } });
    rig.settle (3.0);

    for (int mode = 0; mode < 12; ++mode)
    {
        for (const auto spread : { false, true })
        {
            SCOPED_TRACE (testing::Message() << "mode " << mode << ", spread " << spread);
            rig.set ({ { MTap::mode, (float) mode / 11.0f }, { MTap::spread, spread ? 1.0f : 0.0f } });
            rig.settle (1.0);

            const auto& taps = tapsOfMode[mode];
            // Indexed by tap number from 1, so entry 0 is unused. Taps outside the mode keep a
            // power of 0 and must be silent.
            std::array<double, 5> powerLeft {}, powerRight {};

            for (size_t n = 0; n < taps.size(); ++n)
            {
                // Three taps get pans of 0.2, 0.5 and 0.8. The first then has a left gain of 1.2 *
                // sqrt (0.8), about 1.07; a single tap stays in the centre.
                const auto pan = taps.size() == 1 ? 0.5 : 0.2 + 0.6 * (double) n / (double) (taps.size() - 1);
                powerLeft[(size_t) taps[n]] = spread ? 1.0 - pan : 1.0;
                powerRight[(size_t) taps[n]] = spread ? pan : 1.0;
            }

            const auto output = rig.render (toneBurst (rig, 0.5));

            for (size_t tap = 1; tap <= 4; ++tap)
            {
                EXPECT_NEAR (echoGain (rig, output.left, 0.1 * (double) tap), 1.2 * std::sqrt (powerLeft[tap]), 0.01);
                EXPECT_NEAR (echoGain (rig, output.right, 0.1 * (double) tap), 1.2 * std::sqrt (powerRight[tap]), 0.01);
            }
        }
    }
}

TEST (MTapDelay, PatternRepeatsAfterTheFullTimeAndChangesSidesWhenSpread)
{
    for (const auto spread : { false, true })
    {
        auto rig = makeRig<MTap> (fourTenths);
        rig.playHead.bpm = fourTenthsBpm;
        rig.set ({ { MTap::mode, 0.0f }, { MTap::feedback, 0.5f }, { MTap::spread, spread ? 1.0f : 0.0f } });
        rig.settle (3.0);

        const auto output = rig.render ({ toneBurst (rig, 0.6), silence (rig.samples (0.6)) });
        const auto firstEcho = echoGain (rig, output.left, 0.1);

        EXPECT_LT (echoGain (rig, output.left, 0.2), 0.001);
        // The repeat of tap 1 comes at 0.4 + 0.1 = 0.5 s. The input is on the left only, so a
        // repeat on the right must have crossed over.
        EXPECT_NEAR (echoGain (rig, output.left, 0.5) / firstEcho, spread ? 0.0 : 0.46, 0.005);
        EXPECT_NEAR (echoGain (rig, output.right, 0.5) / firstEcho, spread ? 0.46 : 0.0, 0.005);
    }
}

TEST (MTapDelay, HiDampIsThreeDecibelsDownAtItsCutoffOnBothSides)
{
    // At 96 kHz the cutoff ramp has an even number of steps.
    for (const auto knobComesFirst : { true, false })
    {
        auto rig = makeRig<MTap> ({ { MTap::time, 0.0f },
                                    { MTap::mode, 0.0f },
                                    { MTap::feedback, 0.0f },
                                    { MTap::level, 1.0f },
                                    { MTap::hiDamp, knobComesFirst ? 1.0f : 0.0f } },
                                  96000.0);
        // Changes nothing if the knob came first; otherwise the cutoff has to ramp here from the
        // other end. Both ways must end at 300 Hz.
        rig.set ({ { MTap::hiDamp, 1.0f } });
        rig.settle (3.0);

        const auto [left, right] = steadyEchoDecibels (rig, 300.0);
        EXPECT_NEAR (left, decibels (1.2) - 3.01, 0.15);
        EXPECT_NEAR (right, decibels (1.2) - 3.01, 0.15);
    }
}
} // namespace

/*
 * Renders a 100 Hz sine through three distortion effects with HiDamp at 0 and at 1, and compares
 * the two levels. The loss must be the same at both sample rates.
 */
#include "effects/distortion/VnFoldBackerProcessor.h"
#include "effects/distortion/VnLofiProcessor.h"
#include "effects/distortion/VnOverDriveProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
/** What HiDamp at the top takes from 100 Hz, in dB. */
template <typename Effect>
double lossAt100Hz (double sampleRate)
{
    const auto levelAt = [=] (float hiDamp)
    {
        auto rig = makeRig<Effect> ({ { Effect::hiDamp, hiDamp } }, sampleRate);
        rig.settle();
        return partialAmplitude (rig.render (sine (100.0, sampleRate, rig.samples (0.5))).left, 100.0, sampleRate);
    };

    // Dividing by the level at HiDamp 0 cancels what the rest of the effect does to the sine.
    return decibels (levelAt (0.0f) / levelAt (1.0f));
}

TEST (Distortions, HiDampSetBeforePreparationIsThreeDecibelsDownAtItsCutoff)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        // A gain of 1 / sqrt (2) is a loss of 3.01 dB.
        EXPECT_NEAR (lossAt100Hz<VnLofiProcessor> (sampleRate), 3.01, 0.02);
        EXPECT_NEAR (lossAt100Hz<VnOverDriveProcessor> (sampleRate), 3.01, 0.02);
        EXPECT_NEAR (lossAt100Hz<VnFoldBackerProcessor> (sampleRate), 3.01, 0.02);
    }
}
} // namespace

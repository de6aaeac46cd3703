/*
 * Checks that the feedback loop of four delays does not run away while Time jumps between its
 * ends.
 */
#include "effects/delay/VnMTapDelayProcessor.h"
#include "effects/delay/VnPingPongDelayProcessor.h"
#include "effects/delay/VnReverseDelayProcessor.h"
#include "effects/delay/VnSimpleDelayProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
/** Throws Time from end to end for five minutes at full feedback, and returns the RMS level at the end. */
template <typename Delay>
double levelAfterSweepingTheTime()
{
    auto rig = makeRig<Delay> ({ { Delay::feedback, 1.0f }, { Delay::level, 0.5f } }, 8000.0);
    const auto input = noise (rig.samples (1.2));

    // The top of the mode knob selects all four taps, the fullest pattern.
    if constexpr (std::is_same_v<Delay, VnMTapDelayProcessor>)
        rig.set ({ { Delay::mode, 1.0f } });

    // 250 turns of 1.2 s make 300 s, and the same rig carries its echoes from turn to turn.
    for (int turn = 0; turn < 250; ++turn)
    {
        rig.set ({ { Delay::time, (float) (turn % 2) } });
        rig.render (input);
    }

    return rms (rig.render (input).left);
}

TEST (FeedbackCeiling, KeepsADelayFiniteWhileItsTimeIsSweptToAndFro)
{
    // Far above any useful level: it only tells growth without end, and NaN fails it too.
    constexpr double bound = 1.0e5;
    EXPECT_LT (levelAfterSweepingTheTime<VnSimpleDelayProcessor>(), bound);
    EXPECT_LT (levelAfterSweepingTheTime<VnPingPongDelayProcessor>(), bound);
    EXPECT_LT (levelAfterSweepingTheTime<VnReverseDelayProcessor>(), bound);
    EXPECT_LT (levelAfterSweepingTheTime<VnMTapDelayProcessor>(), bound);
}
} // namespace

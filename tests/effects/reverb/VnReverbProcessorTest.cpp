#include "effects/reverb/VnReverbProcessor.h"

#include "tests/effects/EffectRig.h"

#include <gtest/gtest.h>

namespace
{
using Reverb = VnReverbProcessor;

/** The index of the first sample after the dry impulse that is not silent. */
int onset (const Signal& output)
{
    const auto isAudible = [] (float x) { return std::abs (x) > 1.0e-6f; };
    return (int) (std::find_if (output.begin() + 1, output.end(), isAudible) - output.begin());
}

TEST (Reverb, EachSideSetsInAfterThePreDelayAndItsFirstDelayAtAnyRate)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        for (const auto& [knob, seconds] : { std::pair { 0.0f, 0.001 }, { 0.5f, std::sqrt (0.0005) }, { 1.0f, 0.5 } })
        {
            auto rig = makeRig<Reverb> ({ { Reverb::preDelay, knob } }, sampleRate);
            rig.settle (0.1);

            const auto output = rig.render ({ impulse (rig.samples (0.7)), silence (rig.samples (0.7)) });
            EXPECT_EQ (output.left[0], 1.0f);
            EXPECT_NEAR (onset (output.left), rig.samples (seconds) + 4453, 1);
            EXPECT_NEAR (onset (output.right), rig.samples (seconds) + 4217, 1);
        }
    }
}

TEST (Reverb, TailFallsByTheDecayAndTheDampingOnEveryTrip)
{
    const struct
    {
        float decayKnob, hiDamp;
        double hz, decay, cutoffHz;
    } cases[] { { 0.25f, 0.0f, 200.0, 0.64, 1900.0 },
                { 1.0f, 0.0f, 800.0, 0.98, 1900.0 },
                { 1.0f, 1.0f, 800.0, 0.98, 800.0 } };

    for (const auto& c : cases)
    {
        auto rig = makeRig<Reverb> (
            { { Reverb::preDelay, 0.0f }, { Reverb::decay, c.decayKnob }, { Reverb::hiDamp, c.hiDamp } }, 44100.0);
        rig.settle (0.1);

        // A smooth burst is narrow enough to be damped as one frequency, and wide enough to stir many modes.
        auto burst = sine (c.hz, rig.sampleRate, 2000);

        for (size_t i = 0; i < burst.size(); ++i)
            burst[i] *= (float) std::pow (std::sin (juce::MathConstants<double>::pi * (double) i / 2000.0), 2.0);

        burst.resize (4453); // up to the onset
        rig.render (burst);

        // A trip through both halves meets the decay four times and the damping twice.
        constexpr auto tripSamples = 672 + 4453 + 1800 + 3720 + 892 + 4217 + 2656 + 3163;
        const auto damping = c.cutoffHz / std::hypot (c.cutoffHz, c.hz);
        const auto expected = decibels (std::pow (c.decay, 4.0) * damping * damping);

        const auto firstTrip = rms (rig.render (silence (tripSamples)).left);
        const auto secondTrip = rms (rig.render (silence (tripSamples)).left);
        EXPECT_NEAR (decibels (secondTrip / firstTrip), expected, 0.2 * std::abs (expected));
    }
}

TEST (Reverb, MixScalesOnlyTheWetSignal)
{
    static constexpr auto length = 4 * 48000;

    const auto renderImpulse = [] (float mix)
    {
        auto rig = makeRig<Reverb> ({ { Reverb::preDelay, 0.0f }, { Reverb::decay, 0.25f }, { Reverb::mix, mix } });
        rig.settle (0.1);
        return rig.render (impulse (length)).left;
    };

    EXPECT_EQ (renderImpulse (0.0f), impulse (length));

    // All-passes and low-passes leave the sum of a signal as it is. Each half scales it by the decay before its
    // output, and by the decay again on the way to the other half.
    EXPECT_NEAR (sum (renderImpulse (0.8f)) - 1.0, 0.8 * 1.2 * 0.64 / (1.0 - 0.64 * 0.64), 0.01);
}
} // namespace

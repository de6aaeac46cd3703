#pragma once

#include <utility>

/** A gain that moves in a straight line across each block, from where the last block left it. */
class BlockGainRamp
{
public:
    explicit BlockGainRamp (float startGain) noexcept : lastGain (startGain) {}

    void jumpTo (float gain) noexcept { lastGain = gain; }

    /** Calls apply (index, gain) for each sample of a block on the way to newGain; the first gets the old gain. */
    template <typename Apply>
    void rampTo (float newGain, int numSamples, Apply&& apply) noexcept
    {
        auto gain = std::exchange (lastGain, newGain);

        // A steady gain has no recursion, which lets the compiler vectorise the loop.
        if (gain == newGain)
        {
            for (int i = 0; i < numSamples; ++i)
                apply (i, newGain);

            return;
        }

        const auto increment = (newGain - gain) / (float) numSamples;

        for (int i = 0; i < numSamples; ++i, gain += increment)
            apply (i, gain);
    }

    /** Multiplies a block by the ramp. */
    void applyTo (float* samples, int numSamples, float newGain) noexcept
    {
        rampTo (newGain, numSamples, [=] (int i, float gain) { samples[i] *= gain; });
    }

private:
    float lastGain;
};

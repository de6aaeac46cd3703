/*
 * Works out the gain G from cutoff and sample rate, and runs the filter over a block.
 */
#include "effects/dsp/OnePoleTptFilter.h"

#include "effects/dsp/LocalCopy.h"

void OnePoleTptFilter::setSampleRate (float sampleRate) noexcept
{
    inverseSampleRate = 1.0f / sampleRate;
    // G depends on inverseSampleRate, so this comes second.
    setCutoff (cutoff);
    reset();
}

void OnePoleTptFilter::setCutoff (float cutoffHz) noexcept
{
    constexpr float nearlyTwoPi = 6.283184f;
    const auto T = inverseSampleRate;
    const auto warpedOmega = tanApprox (cutoffHz * nearlyTwoPi * T * 0.5f) * (2.0f / T);
    // The factors of T cancel, leaving about tan (pi x cutoff / sample rate): at a quarter of the
    // sample rate g is 1 and G is 0.5.
    const auto g = warpedOmega * T * 0.5f;

    cutoff = cutoffHz;
    G = g / (1.0f + g);
}

void OnePoleTptFilter::lowPass (float* samples, int numSamples) noexcept
{
    LocalCopy<OnePoleTptFilter> filter { *this };

    for (int i = 0; i < numSamples; ++i)
        samples[i] = filter.lowPass (samples[i]);
}

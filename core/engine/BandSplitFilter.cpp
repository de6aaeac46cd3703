/*
 * Turns a cutoff in Hz into the coefficients that the per-sample Section runs on. setCutoff()
 * moves the target of a ramp, and advance(), meant to be called once per block, steps that ramp,
 * recomputes the coefficients if needed and hands back the section to run. A rate change goes
 * straight to the target and clears the state.
 */
#include "core/engine/BandSplitFilter.h"

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;
constexpr auto halfPi = juce::MathConstants<float>::halfPi;

int quadrantOf (float x) noexcept
{
    return juce::roundToInt (x * 0.63661975f);
}

/** A polynomial cosine for quadrants 0 to 2, that is from -pi/4 to 5 pi/4. */
float fastCosine (float x) noexcept
{
    const auto polynomial = [] (float t)
    { return (((2.315e-5f * t - 0.00138537f) * t + 0.04166358f) * t - 0.49999905f) * t + 0.99999994f; };

    // The higher quadrants use cos x = -cos (pi - x), which keeps the argument small: x = 3 falls
    // in quadrant 2 and gives about -cos 0.14.
    return quadrantOf (x) == 0 ? polynomial (x * x) : -polynomial ((pi - x) * (pi - x));
}

float allpassCoefficient (float omega) noexcept
{
    // (sin - 1) / cos is 0 / 0 at a quarter of the sample rate.
    if (std::abs (omega - halfPi) > 0.01f && quadrantOf (halfPi - omega) >= 0)
        return (fastCosine (halfPi - omega) - 1.0f) / fastCosine (omega);

    // The same value by the half-angle identity. It also serves omega above about 3 pi/4, where
    // halfPi - omega lands in quadrant -1, outside fastCosine's range.
    const auto t = std::tan (omega * 0.5f);
    return (t - 1.0f) / (t + 1.0f);
}
} // namespace

BandSplitFilter::BandSplitFilter (float rate) noexcept : cutoff (rate, 500.0f, 0.0008)
{
    setSampleRate (rate);
}

void BandSplitFilter::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    cutoff.setSampleRate (sampleRate);
    updateCoefficients (cutoff.getTargetValue());
    reset();
}

void BandSplitFilter::reset() noexcept
{
    section.allpassState = section.firstState = section.secondState = 0.0f;
}

BandSplitFilter::Section& BandSplitFilter::advance() noexcept
{
    if (cutoff.isSmoothing() || cutoff.getTargetValue() != cutoffInUse)
        updateCoefficients (cutoff.getNextValue());

    return section;
}

void BandSplitFilter::updateCoefficients (float cutoffHz) noexcept
{
    // Kept before the clamp, because advance() compares it with the ramp's target. A clamped value
    // would not match a target out of range, and the coefficients would be recomputed in each
    // block.
    cutoffInUse = cutoffHz;

    // Outside this range the all-pass is unstable.
    const auto safeHz = juce::jlimit (1.0f, 0.49f * sampleRate, cutoffHz);
    section.allpassCoef = allpassCoefficient (juce::MathConstants<float>::twoPi * safeHz / sampleRate);
    section.lowpassGain = (section.allpassCoef + 1.0f) * 0.5f;
}

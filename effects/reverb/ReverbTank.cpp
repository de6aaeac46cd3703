/*
 * Runs two chains of delays, all-passes and a low-pass in a loop, each fed by the input plus the
 * end of the other. The ends are kept in `feedback` from one sample to the next. Decay and damping
 * move one ramp step per block.
 */
#include "effects/reverb/ReverbTank.h"

ReverbTank::Half::Half (float sampleRate, Lengths lengths)
    : modulatedAllpass (sampleRate, lengths.modulatedAllpass, 0.7f),
      firstDelay (lengths.firstDelay),
      damping (sampleRate, 6000.0f),
      allpass (lengths.allpass, 0.51f),
      secondDelay (lengths.secondDelay)
{
}

void ReverbTank::Half::clear() noexcept
{
    firstDelay.clear();
    damping.reset();
    secondDelay.clear();
    feedback = 0.0f;
}

inline float ReverbTank::Half::process (float x, float decay) noexcept
{
    const auto damped = damping.lowPass (firstDelay.process (modulatedAllpass.process (x)));
    const auto wet = allpass.process (decay * damped);
    // Decay acts twice in each half, hence four times on a full trip round both.
    feedback = decay * secondDelay.process (wet) + antiDenormal;
    return wet;
}

ReverbTank::ReverbTank (float rate)
    : leftHalf (rate, { 688, 4453, 1800, 3720 }),
      rightHalf (rate, { 908, 4217, 2656, 3163 }),
      decayRamp (rate, 0.81f),
      dampingRamp (rate, std::sqrt (800.0f * 12000.0f))
{
}

void ReverbTank::setDecay (float x) noexcept
{
    // The factor runs from 0.3 to 0.98. It stays below 1, so the loop dies away.
    decayRamp.setTargetValue (0.3f + 0.68f * fastSqrt (x));
}

void ReverbTank::setDamping (float x) noexcept
{
    // The curve bends 0..1: x = 0.5 gives about 0.26, hence a cutoff near 1610 Hz, between 1900
    // and 800.
    const auto curve = ((float) std::pow (8.0, (double) x) - 1.0f) / 7.0f;
    dampingRamp.setTargetValue (800.0f + 1100.0f * (1.0f - curve));
}

void ReverbTank::clear() noexcept
{
    leftHalf.clear();
    rightHalf.clear();
}

void ReverbTank::process (const float* input, float* left, float* right, int numSamples) noexcept
{
    const auto decay = decayRamp.getNextValue();

    if (dampingRamp.isSmoothing())
    {
        const auto cutoffHz = dampingRamp.getNextValue();
        leftHalf.damping.setCutoff (cutoffHz);
        rightHalf.damping.setCutoff (cutoffHz);
    }

    for (int i = 0; i < numSamples; ++i)
    {
        // Both sums are taken before either half runs, so each half gets the other's previous
        // sample. It also reads the input before an output that shares its buffer is overwritten.
        const auto intoLeft = input[i] + rightHalf.feedback;
        const auto intoRight = input[i] + leftHalf.feedback;

        left[i] = leftHalf.process (intoLeft, decay);
        right[i] = rightHalf.process (intoRight, decay);
    }
}

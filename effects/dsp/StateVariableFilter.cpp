/*
 * Turns cutoff, resonance and sample rate into the coefficients that processBandPass() reads; each
 * setter derives them again.
 */
#include "effects/dsp/StateVariableFilter.h"

#include <juce_core/juce_core.h>

StateVariableFilter::StateVariableFilter (float initialSampleRate) noexcept : sampleRate (initialSampleRate)
{
    setCutoff (12000.0f);
}

void StateVariableFilter::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    updateCoefficients();
    reset();
}

void StateVariableFilter::setCutoff (float cutoffHz) noexcept
{
    cutoff = cutoffHz < 30.0f ? 30.0f : std::min (sampleRate * 0.5f, cutoffHz);
    updateCoefficients();
}

void StateVariableFilter::setResonance (float resonance) noexcept
{
    // The damping: resonance 0 gives 1, and resonance 1 gives 1 / 8.1, about 0.12, for a narrower
    // peak.
    k = 1.0f / ((float) std::pow ((double) resonance, 1.5) * 7.1000004f + 1.0f);
    updateCoefficients();
}

void StateVariableFilter::updateCoefficients() noexcept
{
    g = tanApprox (cutoff * juce::MathConstants<float>::pi * (1.0f / sampleRate));
    feedbackSum = k + g;
    // Solves the feedback loop within one sample, so that highPass does not depend on an output
    // still to come.
    inputScale = 1.0f / (feedbackSum * g + 1.0f);
}

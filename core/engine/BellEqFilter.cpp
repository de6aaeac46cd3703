/*
 * Derives the coefficients of a peaking filter from its gain, centre and sample rate: the setters
 * record a change, and advance() recomputes the section where something changed or the centre is
 * still moving.
 */
#include "core/engine/BellEqFilter.h"

BellEqFilter::BellEqFilter (float sampleRate, float quality) noexcept : q (quality), frequency (sampleRate, 4000.0f)
{
    setSampleRate (sampleRate);
}

void BellEqFilter::setSampleRate (float sampleRate) noexcept
{
    inverseRate = 1.0f / sampleRate;
    frequency.setSampleRate (sampleRate);
    controls.announceChange();
}

void BellEqFilter::setGain (float decibels) noexcept
{
    controls.set (Control::gainQuarter, decibels / 40.0f);
}

void BellEqFilter::setFrequency (float centreHz) noexcept
{
    frequency.setTargetValue (centreHz);
    controls.announceChange();
}

BellEqFilter::Section& BellEqFilter::advance() noexcept
{
    auto isChanging = frequency.isSmoothing();
    controls.deriveIfChanged (
        [&] (const auto& control)
        {
            amplitude = (float) std::pow (10.0, (double) control[Control::gainQuarter]);
            // Forces one recalculation after a change even where the ramp stands still.
            isChanging = true;
        });

    if (isChanging)
    {
        const auto A = amplitude;
        const auto k = 1.0f / (q * A);
        const auto g = tanApprox (juce::MathConstants<float>::pi * frequency.getNextValue() * inverseRate);

        // At the centre the band signal is x / k, so the gain there is A * A: 20 dB gives a
        // gainQuarter of 0.5, an A of 3.16 and a gain of 10. At 0 dB m1 is 0 and the input passes
        // unchanged.
        section.m1 = (A * A - 1.0f) * k;
        section.a1 = 1.0f / (1.0f + g * (g + k));
        section.a2 = g * section.a1;
        section.a3 = g * g * section.a1;
    }

    return section;
}

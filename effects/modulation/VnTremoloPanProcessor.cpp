/*
 * Turns one LFO phase per sample into a gain that dips with a sine, and multiplies the input by
 * it. The wet buffer holds the sine first, and the loop then overwrites it with the scaled input
 * before the dry/wet mix. The rate goes to the LFO, while mod, shape, gain and mix go to each
 * engine.
 */
#include "effects/modulation/VnTremoloPanProcessor.h"

#include "effects/modulation/Sine.h"

namespace
{
constexpr double modRampSeconds = 0.01;
constexpr float makeUpGain = 1.3f;
} // namespace

TremoloPanEngine::TremoloPanEngine (float rate)
    : ModulationEngine (rate, 0.0f, 1.0f), modRamp (rate, 1.0f, modRampSeconds)
{
}

void TremoloPanEngine::reset() noexcept
{
    setMod (1.0f);
    setShape (0.0f);
    mix.reset (1.0f, 1.0f);
}

void TremoloPanEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto depth = modRamp.getNextValue();
    const float steepness = shape;
    auto* wet = wetBuffer[0];

    renderSine (phases, wet, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        // The sine is raised to 0..1, scaled and clipped. At steepness 4 the dip is full from a
        // raised sine of 0.25 upwards, which is two thirds of the cycle.
        const auto dip = std::min (1.0f, steepness * (0.5f * wet[i] + 0.5f));
        wet[i] = (1.0f - depth * dip) * samples[i];
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

void VnTremoloPanProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: lfo.setRate (value); break;
        case mod: forEachEngine ([=] (auto& engine) { engine.setMod (value); }); break;
        case shape: forEachEngine ([=] (auto& engine) { engine.setShape (value); }); break;
        case gain: forEachEngine ([=] (auto& engine) { engine.setGain (value); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/dsp/ControlValue.h"
#include "effects/modulation/ModulationEngine.h"

/** One channel of Tremolo/Pan: the level dips along a raised sine, whose top the shape control flattens. */
class TremoloPanEngine : public ModulationEngine
{
public:
    explicit TremoloPanEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept { setSampleRateOf (sampleRate, mix, modRamp); }
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (mapToLogRange (x, 0.65f, 1.0f)); }
    void setShape (float x) noexcept { shape = mapToLogRange (x, 1.0f, 4.0f); }

private:
    Ramp modRamp;
    ControlValue<float> shape { 1.0f };
};

/** Tremolo/Pan: both channels pulse together or, with Width on, in turn. */
class VnTremoloPanProcessor final : public LfoEffectProcessor<TremoloPanEngine>
{
public:
    enum Control
    {
        rate,
        mod,
        shape,
        gain,
        mix,
        width
    };

    VnTremoloPanProcessor() : LfoEffectProcessor (0.1f, 12.0f, Start::mono) {}

    void setParameter (int index, float value) override;
};

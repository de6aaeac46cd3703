#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/ToneFilter.h"

/** One channel of Lofi: a quantiser, whose step the LFO moves from block to block, and a tone filter. */
class LofiEngine
{
public:
    explicit LofiEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void growBuffers (int numSamples) { work.grow (numSamples); }
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setCrush (float x) noexcept;
    void setModDepth (float x) noexcept;
    void setTone (float x) noexcept;

    DryWetMix mix;

private:
    float lfoValue = 0.0f;
    Ramp crushAmount, modDepthTarget;
    ToneFilter toneFilter;
    WorkBuffer<1> work;
};

/** Lofi: a bit crusher with a swept resolution. */
class VnLofiProcessor final : public LfoEffectProcessor<LofiEngine>
{
public:
    enum Control
    {
        rate,
        mod,
        crush,
        hiDamp,
        mix,
        width
    };

    VnLofiProcessor() : LfoEffectProcessor (0.05f, 10.0f, Start::mono) {}

    void setParameter (int index, float value) override;
};

#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/modulation/ModulationEngine.h"
#include "effects/modulation/SweptDelay.h"

/** One channel of Comb Filter: a delay that sweeps up from a tenth of the set time, with saturated feedback. */
class CombEngine : public ModulationEngine
{
public:
    explicit CombEngine (float sampleRate);

    void setSampleRate (float newSampleRate);
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (0.2f + 0.8f * expCurve (x)); }
    void setDelayTime (float x) noexcept;
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.5f + 0.495f * reverseExpCurve (x)); }

private:
    float sampleRate;
    Ramp delayTimeRamp, feedbackRamp, modRamp;
    SweptDelay delay;
};

/** Comb Filter: a ringing, swept comb on each channel. */
class VnCombProcessor final : public LfoEffectProcessor<CombEngine>
{
public:
    enum Control
    {
        rate,
        mod,
        delayTime,
        feedback,
        mix,
        width
    };

    VnCombProcessor() : LfoEffectProcessor (0.05f, 20.0f, Start::mono) {}

    void setParameter (int index, float value) override;
};

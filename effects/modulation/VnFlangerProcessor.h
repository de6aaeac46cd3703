#pragma once

#include "effects/modulation/FeedbackSweepProcessor.h"
#include "effects/modulation/ModulationEngine.h"
#include "effects/modulation/SweptDelay.h"

/** One channel of Flanger: a delay that sweeps over 7 ms, from 10 ms with Mod at 0 and from 2 ms with Mod at 1. */
class FlangerEngine : public ModulationEngine
{
public:
    explicit FlangerEngine (float sampleRate);

    void setSampleRate (float newSampleRate);
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (expCurve (x)); }
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.2f + feedbackSpan * reverseExpCurve (x)); }

private:
    static constexpr float feedbackSpan = 0.77000004f; // 0.97f - 0.2f: the feedback runs from 0.2 to 0.97

    float sampleRate;
    Ramp feedbackRamp, modRamp;
    SweptDelay delay;
};

/** Flanger: a short swept delay with strong feedback on each channel. */
class VnFlangerProcessor final : public FeedbackSweepProcessor<FlangerEngine>
{
public:
    VnFlangerProcessor() : FeedbackSweepProcessor (0.05f, 10.0f, Start::mono) {}
};

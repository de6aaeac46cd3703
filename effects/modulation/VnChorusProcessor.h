#pragma once

#include "effects/modulation/FeedbackSweepProcessor.h"
#include "effects/modulation/ModulationEngine.h"
#include "effects/modulation/SweptDelay.h"

/** One channel of Chorus: a darkened copy of the input, delayed by 7 ms and a sweep, with a little feedback. */
class ChorusEngine : public ModulationEngine
{
public:
    explicit ChorusEngine (float sampleRate);

    void setSampleRate (float newSampleRate);
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (x); }
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.1f + 0.4f * x); }

private:
    float sampleRate;
    Ramp feedbackRamp, modRamp;
    OnePoleTptFilter inputLowPass;
    SweptDelay delay;
};

/** Chorus: a slowly swept delay on each channel. */
class VnChorusProcessor final : public FeedbackSweepProcessor<ChorusEngine>
{
public:
    VnChorusProcessor() : FeedbackSweepProcessor (0.15f, 0.75f, Start::stereo) {}
};

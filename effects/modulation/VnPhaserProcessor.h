#pragma once

#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/modulation/AllpassStage.h"
#include "effects/modulation/FeedbackSweepProcessor.h"
#include "effects/modulation/ModulationEngine.h"

/** One channel of Phaser: three swept all-pass stages in series, with saturated feedback from last to first. */
class PhaserEngine : public ModulationEngine
{
public:
    explicit PhaserEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void reset() noexcept;

    /** Each sample waits for the whole loop before it, so two channels side by side cost little more than one. */
    friend void processPair (PhaserEngine&, PhaserEngine&, SweptChannel left, SweptChannel right, int numSamples);

    void setMod (float x) noexcept { modRamp.setTargetValue (expCurve (x)); }
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.1f + 0.87f * reverseExpCurve (x)); }

private:
    void advanceRamps() noexcept;
    void tuneStages (float phase) noexcept;
    float processSample (float x, float phase) noexcept;

    Ramp feedbackRamp, modRamp;
    float feedbackAmount = 0.0f, depth = 0.0f;
    std::array<AllpassStage, 3> stages;
    int samplesUntilTuning = 0;
    OnePoleTptFilter2 feedbackHighPass;
    float feedbackSignal = 0.0f;
};

/** Phaser: a sweeping phase shift on each channel, which cuts notches where it meets the dry signal. */
class VnPhaserProcessor final : public FeedbackSweepProcessor<PhaserEngine>
{
public:
    VnPhaserProcessor() : FeedbackSweepProcessor (0.05f, 20.0f, Start::mono) {}
};

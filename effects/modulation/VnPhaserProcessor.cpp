/*
 * Runs both channels through their all-pass chains in one shared loop, then mixes each with its
 * dry input. processPair first advances the ramps of both engines, because processSample and
 * tuneStages read the feedback amount and the depth from members that hold for the block. The
 * feedback signal and the tuning countdown carry over from one block to the next.
 */
#include "effects/modulation/VnPhaserProcessor.h"

#include "effects/modulation/FeedbackSaturation.h"

namespace
{
struct StageRange
{
    float baseHz, sweepHz;
};

// Each sweep is 99 times its base, so with depth * t * t at 1 the stages reach 3300, 4800 and 9800
// Hz. All three rise by the same factor and keep their spacing in octaves.
constexpr StageRange stageRanges[] { { 33.0f, 3267.0f }, { 48.0f, 4752.0f }, { 98.0f, 9702.0f } };
constexpr int samplesPerTuning = 9;
constexpr double modRampSeconds = 0.01;
constexpr float makeUpGain = 1.1f;
} // namespace

PhaserEngine::PhaserEngine (float rate)
    : ModulationEngine (rate, 0.707f, 0.707f),
      feedbackRamp (rate, 0.5f),
      modRamp (rate, 0.5f, modRampSeconds),
      feedbackHighPass (rate, 100.0f)
{
    for (auto& stage : stages)
        stage.setSampleRate (rate);
}

void PhaserEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, mix, feedbackRamp, modRamp, stages[0], stages[1], stages[2], feedbackHighPass);
}

void PhaserEngine::reset() noexcept
{
    feedbackSignal = 0.0f;
    setMod (0.5f);
    setFeedback (0.5f);
    mix.reset (0.5f, 0.707f);
}

void PhaserEngine::advanceRamps() noexcept
{
    feedbackAmount = feedbackRamp.getNextValue();
    depth = modRamp.getNextValue();
}

void PhaserEngine::tuneStages (float phase) noexcept
{
    const auto t = tri (phase);

    for (size_t i = 0; i < stages.size(); ++i)
        stages[i].setFrequency (stageRanges[i].baseHz + stageRanges[i].sweepHz * (depth * t * t));
}

inline float PhaserEngine::processSample (float x, float phase) noexcept
{
    // The count starts at 0, so the very first sample tunes the stages; after that every ninth one
    // does, which spares the tangents on the samples between.
    if (--samplesUntilTuning <= 0)
    {
        tuneStages (phase);
        samplesUntilTuning = samplesPerTuning;
    }

    auto y = x + feedbackSignal;

    for (auto& stage : stages)
        y = stage.process (y);

    feedbackSignal = feedbackHighPass.highPass (saturateFeedback (feedbackAmount * y + antiDenormal));
    return y;
}

void processPair (PhaserEngine& engineLeft, PhaserEngine& engineRight, SweptChannel left, SweptChannel right,
                  int numSamples)
{
    engineLeft.advanceRamps();
    engineRight.advanceRamps();
    auto* wetLeft = engineLeft.wetBuffer[0];
    auto* wetRight = engineRight.wetBuffer[0];

    for (int i = 0; i < numSamples; ++i)
    {
        wetLeft[i] = engineLeft.processSample (left.samples[i], left.phases[i]);
        wetRight[i] = engineRight.processSample (right.samples[i], right.phases[i]);
    }

    engineLeft.mix.apply (left.samples, wetLeft, numSamples, makeUpGain);
    engineRight.mix.apply (right.samples, wetRight, numSamples, makeUpGain);
}

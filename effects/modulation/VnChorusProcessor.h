#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/OnePoleTptFilter.h"

/** One channel of Chorus: a darkened copy of the input, delayed by 7 ms and a sweep, with a little feedback. */
class ChorusEngine
{
public:
    explicit ChorusEngine (float sampleRate);

    void setSampleRate (float newSampleRate);
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (x); }
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.1f + 0.4f * x); }

    DryWetMix mix;

private:
    float sampleRate;
    Ramp feedbackRamp, modRamp;
    OnePoleTptFilter inputLowPass;
    OnePoleTptFilter2 feedbackHighPass;
    DelayLine delayLine;
    AllpassTap allpassTap;
    WorkBuffer<1> wetBuffer;
};

/** Chorus: a slowly swept delay on each channel. */
class VnChorusProcessor final : public LfoEffectProcessor<ChorusEngine>
{
public:
    enum Control
    {
        rate,
        mod,
        feedback,
        gain,
        mix,
        width
    };

    VnChorusProcessor() : LfoEffectProcessor (0.15f, 0.75f, Start::stereo) {}

    void setParameter (int index, float value) override;
};

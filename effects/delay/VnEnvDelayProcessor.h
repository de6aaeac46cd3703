#pragma once

#include "effects/delay/DelayProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/EchoLoop.h"
#include "effects/delay/EchoOutput.h"
#include "effects/dsp/ControlValue.h"

/** One channel of EnvDelay. The peak of each block moves the time, and the glide turns those steps into pitch bends. */
class EnvDelayEngine
{
public:
    EnvDelayEngine (float sampleRate, DelayMemory&);

    void setSampleRate (float sampleRate);
    void growBuffers (int numSamples);
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    /** Takes the peak of the block that is about to be processed. */
    void setInputPeak (float peak) noexcept { inputPeak = peak; }

    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (mapToEchoFeedback (x)); }
    void setEnvAmount (float x) noexcept { envAmount = expCurve (x); }
    void setInverted (bool louderIsShorter) noexcept { direction = louderIsShorter ? -1.0f : 1.0f; }

    DelayTime time;
    EchoOutput output;

private:
    /** The read position can outrun the samples here, and an all-pass would then add gain to the loop. */
    struct LinearTap
    {
        float read (const DelayLine::Head& line, float delay) const noexcept { return line.readLinear (delay); }
    };

    float inputPeak = 0.0f;
    ControlValue<float> envAmount { 0.5f };
    ControlValue<float> direction { 1.0f };
    Ramp feedbackRamp;
    EchoLoop<LinearTap> loop;
    WorkBuffer<1> wetBuffer;
};

/** EnvDelay: a feedback echo whose time follows the loudness of the input, alike on both channels. */
class VnEnvDelayProcessor final : public DelayProcessor<EnginePairProcessor<EnvDelayEngine>>
{
public:
    enum Control
    {
        time,
        env,
        feedback,
        pan,
        level,
        sync,
        invert
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
};

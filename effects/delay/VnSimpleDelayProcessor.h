#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/EchoDamping.h"
#include "effects/delay/EchoOutput.h"
#include "effects/dsp/DcBlocker.h"
#include "effects/dsp/DelayGlide.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/WorkBuffer.h"

/** One channel of Delay. The damping lies outside the loop, so every repeat is equally dark. */
class SimpleDelayEngine
{
public:
    explicit SimpleDelayEngine (float sampleRate);

    void setSampleRate (float newSampleRate);
    void growBuffers (int numSamples);
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    void setFeedback (float x) noexcept;

    DelayTime time;
    EchoDamping damping;
    EchoOutput output;

private:
    void runFeedbackLoop (const float* input, float* wet, int numSamples) noexcept;

    float sampleRate;
    Ramp feedbackRamp;
    DelayGlide glide;
    DelayLine delayLine;
    AllpassTap allpassTap;
    DcBlocker dcBlocker;
    WorkBuffer<1> glideSamples, wetBuffer;
};

/** Delay: a feedback echo on each channel, free or synced to the host's tempo. */
class VnSimpleDelayProcessor final : public EnginePairProcessor<SimpleDelayEngine>
{
public:
    enum Control
    {
        time,
        feedback,
        hiDamp,
        pan,
        level,
        sync
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
};

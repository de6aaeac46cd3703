#pragma once

#include "effects/delay/DampedEchoOutput.h"
#include "effects/delay/DelayProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/SegmentReverser.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/WorkBuffer.h"

/** One channel of Reverse Delay: reversed segments go into a feedback delay that is as long as they are. */
class ReverseDelayEngine
{
public:
    ReverseDelayEngine (float sampleRate, DelayMemory&);

    void setSampleRate (float newSampleRate);
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }

    /** Keeps the offset and where the segment stands, but empties what was captured. */
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (0.97f * x); }

    /** Stretches the time by up to a tenth. */
    void setOffset (float x) noexcept;

    /** Makes this the engine whose time is never stretched. */
    void markAsLeft() noexcept { offsetRamp.jumpToTarget(); }

    DelayTime time;
    DampedEchoOutput output;

private:
    void runFeedbackLoop (const float* input, float* wet, int numSamples) noexcept;

    float sampleRate;
    Ramp offsetRamp, feedbackRamp;
    OnePoleTptFilter timeSmoother;
    SegmentReverser reverser;
    DelayLine delayLine;
    AllpassTap allpassTap;
    OnePoleTptFilter2 highPass;
    WorkBuffer<1> wetBuffer;
};

/** Reverse Delay: echoes that play backwards, a little later on the right as Offset rises. */
class VnReverseDelayProcessor final : public DelayProcessor<EnginePairProcessor<ReverseDelayEngine>>
{
public:
    enum Control
    {
        time,
        feedback,
        hiDamp,
        offset,
        level,
        sync
    };

    VnReverseDelayProcessor() { engineLeft->markAsLeft(); }

    void setParameter (int index, float value) override;
};

#pragma once

#include "effects/delay/DampedEchoOutput.h"
#include "effects/delay/DelayProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/EchoLoop.h"

/** One channel of Delay. The damping lies outside the loop, so every repeat is equally dark. */
class SimpleDelayEngine
{
public:
    SimpleDelayEngine (float sampleRate, DelayMemory&);

    void setSampleRate (float sampleRate);
    void growBuffers (int numSamples);
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (mapToEchoFeedback (x)); }

    DelayTime time;
    DampedEchoOutput output;

private:
    Ramp feedbackRamp;
    EchoLoop<AllpassTap> loop;
    WorkBuffer<1> wetBuffer;
};

/** Delay: a feedback echo on each channel, free or synced to the host's tempo. */
class VnSimpleDelayProcessor final : public DelayProcessor<EnginePairProcessor<SimpleDelayEngine>>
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
};

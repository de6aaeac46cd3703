#pragma once

#include "effects/delay/DelayProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/EchoLoop.h"
#include "effects/delay/StereoEchoFilter.h"
#include "effects/dsp/StateVariableFilter.h"
#include "effects/dsp/StereoWetLevel.h"

/** Both channels of PingPong: two echo loops that feed each other, and a band-pass outside them. */
class PingPongDelayEngine
{
public:
    PingPongDelayEngine (float sampleRate, DelayMemory&);

    void setSampleRate (float sampleRate);
    void growBuffers (int numSamples);
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    /** The right time runs from 0.1 to 1.99 times the left. */
    void setOffset (float x) noexcept;
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (mapToEchoFeedback (x)); }
    void setBandPass (float x) noexcept;
    void setBandPassOn (bool shouldFilter) noexcept { bandPassOn = shouldFilter; }

    DelayTime time;
    StereoWetLevel output;

private:
    void runCrossedLoops (const float* left, const float* right, int numSamples) noexcept;
    void applyBandPass (int numSamples) noexcept;

    Ramp offsetRamp, feedbackRamp;
    EchoLoop<AllpassTap> loopLeft, loopRight;
    StereoEchoFilter<StateVariableFilter> bandPass;
    std::atomic<bool> bandPassOn { false };
    WorkBuffer<2> wetBuffer;
};

/** PingPong: a stereo echo whose every repeat changes sides. */
class VnPingPongDelayProcessor final : public DelayProcessor<StereoEngineProcessor<PingPongDelayEngine>>
{
public:
    enum Control
    {
        time,
        offset,
        feedback,
        bandPass,
        level,
        sync,
        bandPassOn = EffectControls::button4
    };

    void setParameter (int index, float value) override;
};

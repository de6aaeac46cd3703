#pragma once

#include "effects/delay/DelayProcessor.h"
#include "effects/delay/DelayTime.h"
#include "effects/delay/StereoEchoFilter.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/DcBlocker.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/OnePoleTptFilter.h"
#include "effects/dsp/StereoWetLevel.h"
#include "effects/dsp/WorkBuffer.h"

/** Both channels of M-Tap Delay. Each line is read at the four quarters of the time; only the last tap feeds back. */
class MTapDelayEngine
{
public:
    static constexpr std::size_t numTaps = 4;
    static constexpr float feedbackSpan = 0.90000004f; // 0.91f - 0.01f: the feedback runs from 0.01 to 0.91

    MTapDelayEngine (float sampleRate, DelayMemory&);

    void setSampleRate (float newSampleRate);
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }

    /** Keeps the pattern and the spread. */
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    void setMode (float x) noexcept;
    void setSpread (bool shouldSpread) noexcept;
    void setFeedback (float x) noexcept { feedbackRamp.setTargetValue (feedbackSpan * x + 0.01f); }
    void setDamping (float x) noexcept;

    DelayTime time;
    StereoWetLevel output;

private:
    /** One channel's line and taps. No tap sounds until a mode or a spread has been set. */
    struct Side
    {
        Side (float sampleRate, DelayMemory&);

        void setSampleRate (float sampleRate);
        void clear() noexcept;

        DelayLine delayLine;
        std::array<AllpassTap, numTaps> taps;
        std::array<Ramp, numTaps> tapGains;
        DcBlocker dcBlocker;
    };

    class SideBlock;

    enum class Control
    {
        mode,
        spread
    };

    using Controls = ControlSet<Control, 2>;

    /** Aims the taps' gains at the pattern where the mode or the spread has changed since the last time. */
    void applyPattern() noexcept;

    float sampleRate;
    Controls controls { { 0.0f, 0.0f }, Controls::First::change };
    bool crossFeedback = false;
    Ramp feedbackRamp;
    OnePoleTptFilter timeSmoother;
    Side sideLeft, sideRight;
    StereoEchoFilter<OnePoleTptFilter> damping;
    WorkBuffer<2> wetBuffer;
};

/** M-Tap Delay: up to four echoes in one of twelve patterns, which Sprd fans out from left to right. */
class VnMTapDelayProcessor final : public DelayProcessor<StereoEngineProcessor<MTapDelayEngine>>
{
public:
    enum Control
    {
        time,
        mode,
        feedback,
        hiDamp,
        level,
        sync,
        spread = EffectControls::button4
    };

    void setParameter (int index, float value) override;
};

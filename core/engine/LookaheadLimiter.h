#pragma once

#include "core/engine/EnvelopeDetector.h"

#include <array>

/** A stereo-linked peak limiter that delays its signal by 220 samples, so that the gain is down before a peak
    arrives. Audio thread only.
*/
class LookaheadLimiter
{
public:
    /** 5 ms at 44.1 kHz, and the same number of samples at every rate. */
    static constexpr int lookahead = 220;

    /** The threshold after construction. */
    static constexpr float ceilingDb = -0.3f;

    explicit LookaheadLimiter (float sampleRate) noexcept;

    void setSampleRate (float sampleRate) noexcept;
    void setThreshold (float thresholdDb) noexcept;

    /** Empties the delay and opens the gain, unless nothing has been processed since the last reset. */
    void reset() noexcept;

    void process (float* left, float* right, int numSamples) noexcept;

    /** Delays without limiting. Sharing the delay with process() lets the two take turns without a gap or a repeat. */
    void processBypassed (float* left, float* right, int numSamples) noexcept;

private:
    struct Frame
    {
        float left, right;
    };

    struct PeakFollower
    {
        float follow (float level, float attackCoefficient, float releaseCoefficient) noexcept;

        int holdCounter = 0;
        float heldPeak = 1.0f;
        float envelope = 1.0f;
    };

    /** Delays the block and scales each delayed frame by gainFor (the frame that enters the delay). */
    template <typename GainFor>
    void delay (float* left, float* right, int numSamples, GainFor&& gainFor) noexcept;

    void limit (float* left, float* right, int numSamples) noexcept;

    float thresholdGain = 1.0f;
    Limiter2::FastEnvelope attack, release;
    PeakFollower peakFollower;
    std::array<Frame, lookahead> delayLine {};
    std::size_t writeIndex = 0;
    int numFramesStillToLimit = 0;
    bool stateUsed = false;
};

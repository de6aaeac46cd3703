/*
 * Sends stereo frames through a ring of 220 and scales each one as it leaves, by a gain worked out
 * from the frame that enters. limit() and processBypassed() both go through delay(), so they share
 * the ring and its write position. numFramesStillToLimit carries the limiting over into a bypass,
 * and stateUsed lets reset() skip work when nothing has run.
 */
#include "core/engine/LookaheadLimiter.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

#include <algorithm>
#include <utility>

LookaheadLimiter::LookaheadLimiter (float sampleRate) noexcept
{
    setSampleRate (sampleRate);
    setThreshold (ceilingDb);
}

void LookaheadLimiter::setSampleRate (float sampleRate) noexcept
{
    // At 44.1 kHz the look-ahead lasts 1000 * 220 / 44100 = 4.99 ms, at 96 kHz only 2.29 ms, and
    // the attack shrinks with it.
    constexpr float longestAttackMs = 5.0f, releaseMs = 300.0f;

    // An attack that outlasts the look-ahead would let the front of a peak through.
    attack.setTiming (std::min (longestAttackMs, 1000.0f * (float) lookahead / sampleRate), sampleRate);
    release.setTiming (releaseMs, sampleRate);
    reset();
}

void LookaheadLimiter::setThreshold (float thresholdDb) noexcept
{
    thresholdGain = decibelsToGain (thresholdDb);
}

void LookaheadLimiter::reset() noexcept
{
    if (! std::exchange (stateUsed, false))
        return;

    peakFollower = { 0, thresholdGain, thresholdGain };
    // writeIndex may stay where it is, since a ring of zeros can start anywhere.
    delayLine = {};
    numFramesStillToLimit = 0;
}

float LookaheadLimiter::PeakFollower::follow (float level, float attackCoefficient, float releaseCoefficient) noexcept
{
    // Holds a peak for up to 220 frames unless a louder one comes, so that the envelope goes on
    // rising towards it while the peak crosses the delay.
    if (++holdCounter >= lookahead || level > heldPeak)
    {
        holdCounter = 0;
        heldPeak = level;
    }

    // The distance to the held peak shrinks by the coefficient: from 1 towards 2 with 0.9 gives 2
    // + (1 - 2) * 0.9 = 1.1.
    envelope = heldPeak + (envelope - heldPeak) * (heldPeak > envelope ? attackCoefficient : releaseCoefficient);
    return envelope;
}

template <typename GainFor>
void LookaheadLimiter::delay (float* left, float* right, int numSamples, GainFor&& gainFor) noexcept
{
    stateUsed = true;

    for (int i = 0; i < numSamples; ++i)
    {
        const Frame entering { left[i], right[i] };
        // Takes out the frame that entered 220 frames ago and puts the new one in its place.
        const auto leaving = std::exchange (delayLine[writeIndex], entering);
        const auto gain = gainFor (entering);

        left[i] = leaving.left * gain;
        right[i] = leaving.right * gain;

        if (++writeIndex == delayLine.size())
            writeIndex = 0;
    }
}

void LookaheadLimiter::limit (float* left, float* right, int numSamples) noexcept
{
    const auto threshold = thresholdGain;
    const auto attackCoefficient = attack.getCoefficient();
    const auto releaseCoefficient = release.getCoefficient();
    LocalCopy follower { peakFollower };

    delay (left, right, numSamples,
           [&] (Frame frame)
           {
               // With the threshold as the lowest level, a quiet signal settles at a gain of 1. At
               // threshold 0.5, an envelope of 1 gives 0.5.
               const auto level = std::max (threshold, std::max (std::abs (frame.left), std::abs (frame.right)));
               return threshold / follower.follow (level, attackCoefficient, releaseCoefficient);
           });
}

void LookaheadLimiter::process (float* left, float* right, int numSamples) noexcept
{
    limit (left, right, numSamples);
    numFramesStillToLimit = lookahead;
}

void LookaheadLimiter::processBypassed (float* left, float* right, int numSamples) noexcept
{
    // What entered the delay before the bypass may be far above the threshold.
    const auto numLimited = std::min (numSamples, numFramesStillToLimit);
    // With 220 frames to limit and blocks of 128, the first block is limited whole, the second for
    // 92 frames and only delayed for the other 36.
    numFramesStillToLimit -= numLimited;

    limit (left, right, numLimited);
    delay (left + numLimited, right + numLimited, numSamples - numLimited, [] (Frame) { return 1.0f; });
}

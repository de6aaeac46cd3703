/*
 * Turns knob positions into seconds, hertz, gains and note lengths. The time, crossover and curve
 * maps rest on mapToLogRange(), and the damping and tone cutoffs use its curve in mirror image.
 * Nothing here clamps x, so it must already lie within 0 to 1.
 */
#include "effects/dsp/ControlMaps.h"

#include <array>
#include <cmath>

float mapToLogRange (float x, float min, float max) noexcept
{
    // Both limits must be above 0 for their logarithms to exist.
    const auto logMin = (float) std::log ((double) min);
    const auto logMax = (float) std::log ((double) max);
    return (float) std::exp ((double) (logMin + x * (logMax - logMin)));
}

float mapToDelayTime (float x) noexcept
{
    return mapToLogRange (x, 0.03f, 1.0f);
}

float mapToLowMidHz (float x) noexcept
{
    return mapToLogRange (x, 50.0f, 1300.0f);
}

float mapToMidHighHz (float x) noexcept
{
    return mapToLogRange (x, 1400.0f, 14000.0f);
}

float expCurve (float x) noexcept
{
    // An x of 0.5 gives (4.472 - 1) / 19, about 0.18.
    return (mapToLogRange (x, 1.0f, 20.0f) - 1.0f) / 19.0f;
}

float reverseExpCurve (float x) noexcept
{
    return 1.0f - expCurve (1.0f - x);
}

float mapToDampingCutoff (float x, float openHz) noexcept
{
    return openHz - reverseExpCurve (x) * (openHz - 300.0f);
}

float mapToToneCutoff (float x) noexcept
{
    return 18000.0f - reverseExpCurve (x) * 17900.0f;
}

float decibelsToGain (float decibels) noexcept
{
    return (float) std::pow (10.0, (double) (0.05f * decibels));
}

float mapToGain (float x, float rangeDb) noexcept
{
    return decibelsToGain (rangeDb * x);
}

float mapToThreshold (float x) noexcept
{
    return decibelsToGain (66.0f * x - 60.0f);
}

int noteLengthIndex (float x) noexcept
{
    // The cast drops the fraction: 0.5 gives 7, and 13 needs the knob at the very bottom.
    return (int) (13.0f - 12.0f * x);
}

float noteLengthSeconds (float x, float bpm) noexcept
{
    // The triplets are 0.333 and 0.166 of a beat rather than true thirds; saved projects depend on that.
    static constexpr std::array secondsAtOneBpm { 240.0f, 120.0f, 90.0f,  79.98f, 60.0f,  45.0f, 39.96f,
                                                  30.0f,  22.5f,  19.98f, 15.0f,  11.25f, 9.96f, 7.5f };

    // Index 7 at 120 bpm gives 30 / 120 = 0.25 s. A negative index turns into a huge one here and
    // so yields 0.
    const auto index = (std::size_t) noteLengthIndex (x);
    return index < secondsAtOneBpm.size() ? secondsAtOneBpm[index] / bpm : 0.0f;
}

#pragma once

#include "effects/dsp/ControlMaps.h"

/** The span of a frequency knob. */
struct FrequencyRange
{
    float hzAt (float x) const noexcept { return mapToLogRange (x, minHz, maxHz); }

    float minHz, maxHz;
};

/** The laws that the engine applies and the editor's value texts show. */
namespace ParameterLaws
{
/** Master input, master output and the EQ's gains: +/-12 dB, linear in dB. */
template <typename Float>
constexpr Float masterGainDb (Float x) noexcept
{
    return 24 * x - 12;
}

/** A band's input and output: +/-24 dB, cubic so that the middle of the knob is fine. */
template <typename Float>
constexpr Float bandGainDb (Float x) noexcept
{
    const auto bipolar = 2 * x - 1;
    return 24 * (bipolar * bipolar * bipolar);
}

constexpr FrequencyRange eqLowRange { 30.0f, 400.0f };
constexpr FrequencyRange eqMidRange { 200.0f, 5000.0f };
constexpr FrequencyRange eqHighRange { 2500.0f, 18000.0f };
} // namespace ParameterLaws

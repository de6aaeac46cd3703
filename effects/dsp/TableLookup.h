#pragma once

#include "effects/dsp/Approximations.h"

#include <juce_core/juce_core.h>

/** Reads a table between two entries with linear interpolation. The position lies from 0 to below the last index. */
template <std::size_t size>
float interpolate (const std::array<float, size>& table, float position) noexcept
{
    jassert (position >= 0.0f && position < (float) (size - 1));
    const auto index = (int) position;
    const auto fraction = position - (float) index;
    const auto* entry = table.data() + index;
    return (1.0f - fraction) * entry[0] + fraction * entry[1];
}

/** Moves `value` a twentieth of the way to what a table of one cycle holds at a phase from 0 to 1. */
inline float followCycle (const std::array<float, 257>& cycle, float phase, float value) noexcept
{
    const auto height = interpolate (cycle, juce::jlimit (0.0f, 1.0f, phase) * 255.999f);
    return snapToZero ((height + 19.0f * value) * 0.05f);
}

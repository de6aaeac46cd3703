#pragma once

#include <juce_core/juce_core.h>

/** The value with exactly numDecimals decimals after a point, whatever the locale. Halves round away from zero, and
    a negative value keeps its sign even where it rounds to zero.
*/
inline juce::String withDecimals (double value, int numDecimals)
{
    const auto rounded = (juce::int64) (std::pow (10.0, numDecimals) * std::abs (value) + 0.5);
    const auto digits = juce::String (rounded).paddedLeft ('0', numDecimals + 1);
    const auto whole = (value < 0.0 ? "-" : "") + digits.dropLastCharacters (numDecimals);

    return numDecimals > 0 ? whole + "." + digits.getLastCharacters (numDecimals) : whole;
}

/** A pan knob's position from 0 to 1 as "Left 100" to "Left 1", "Center", "Right 1" to "Right 100". */
inline juce::String formatPan (double position)
{
    if (position < 0.5)
        return "Left " + juce::String ((int) std::floor (100.0 - 198.0 * position));

    if (position > 0.5)
        return "Right " + juce::String ((int) std::floor (198.0 * (position - 0.5) + 1.0));

    return "Center";
}

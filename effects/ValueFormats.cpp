/*
 * Maps a knob position to a number in its unit, rounds it, usually down, and prints it through
 * general() or withDecimals(), so the locale never matters. Texts picked from a list go through
 * entryOrNothing(), which returns an empty text for an index outside the list. The functions that
 * take a range return a lambda holding its own copies of the bounds, so it may outlive the call.
 */
#include "effects/ValueFormats.h"

#include "effects/NumberText.h"

#include <sstream>

namespace
{
/** At most six significant digits and no trailing zeros. */
juce::String general (double number)
{
    std::ostringstream stream;
    // A new stream takes the global locale, which could print a decimal comma or group digits.
    stream.imbue (std::locale::classic());
    stream << number;
    return stream.str();
}

// Rounds towards minus infinity: with 100 steps, -5.193 becomes -5.2.
double roundedDown (double number, double stepsPerUnit)
{
    return std::floor (stepsPerUnit * number) / stepsPerUnit;
}

// Needs min and max above 0, as it interpolates their logarithms.
double onLogScale (double value, double min, double max)
{
    return std::exp (std::log (min) + value * (std::log (max) - std::log (min)));
}

juce::String decibelText (float decibels)
{
    return general (roundedDown ((double) decibels, 100.0)) + " dB";
}

juce::String entryOrNothing (std::initializer_list<const char*> entries, int index)
{
    return juce::isPositiveAndBelow (index, entries.size()) ? entries.begin()[index] : "";
}
} // namespace

namespace ValueFormats
{
juce::String formatNoteDivision (double value)
{
    // The index falls as the knob rises: 0 gives 13, "1/32", and 0.5 gives 7, "1/8".
    return entryOrNothing (
        { "1Bar", "1/2", "1/4T", "4/3", "1/4", "1/8T", "2/3", "1/8", "1/16T", "1/3", "1/16", "1/32T", "1/6", "1/32" },
        (int) (13.0 - 12.0 * value));
}

juce::String formatPreDelayMs (double value)
{
    // Seconds become milliseconds with two decimals: 0.5 gives 22.38. The top, 501, is then
    // limited to 500.
    const auto ms = std::floor (100000.0 * onLogScale (value, 0.001, 0.501)) / 100.0;
    return general (std::clamp (ms, 1.0, 500.0)) + " ms";
}

juce::String formatPercent (double value)
{
    return formatPlainPercent (value) + " %";
}

juce::String formatPlainPercent (double value)
{
    return general (std::clamp (std::floor (100.0 * value), 0.0, 100.0));
}

juce::String formatDryWet (double value)
{
    // Only the dry part is rounded, so both always add up to 100: 0.255 gives "74 : 26".
    const auto dry = std::floor (100.0 * (1.0 - value));
    return general (dry) + " : " + general (100.0 - dry);
}

juce::String formatGainDb (double value)
{
    return "+" + withDecimals (12.0 * value, 2) + " dB";
}

juce::String formatThresholdDb (double value)
{
    return decibelText ((float) (66.0 * value - 60.0));
}

juce::String formatClipThresholdDb (double value)
{
    // Linear in amplitude, not in decibels: 0.5 gives 0.55, shown as -5.2 dB.
    const auto amplitude = (float) (0.9 * value + 0.1);
    return decibelText (20.0f * (float) std::log10 ((double) amplitude));
}

juce::String formatRatio (double value)
{
    return "1 : " + general (roundedDown (onLogScale (value, 1.0, 100.0), 100.0));
}

juce::String formatVowel (double value)
{
    return entryOrNothing ({ "i i i", "e e e", "a a a", "o o o", "u u u" }, (int) (4.0 * value));
}

juce::String formatTapPattern (double value)
{
    // Twelve equal steps; the clamp keeps a value of 1, which gives 12, on the last entry.
    return entryOrNothing ({ "o x x x", "x o x x", "x x o x", "x x x o", "o o x x", "x o o x", "x x o o", "o x o x",
                             "x o x o", "o o o x", "x o o o", "o o o o" },
                           std::clamp ((int) (12.0 * value), 0, 11));
}

ValueFormat formatLogTimeMs (double minSeconds, double maxSeconds)
{
    return [=] (double value)
    {
        const auto ms = std::floor (1000.0 * onLogScale (value, minSeconds, maxSeconds));
        return general (std::clamp (ms, 3.0, 1500.0)) + " ms";
    };
}

ValueFormat formatLogHz (double minHz, double maxHz)
{
    return [=] (double value) { return general (roundedDown (onLogScale (value, minHz, maxHz), 1000.0)) + " Hz"; };
}

ValueFormat formatBandpassHz (double minHz, double maxHz)
{
    return [=] (double value)
    {
        // Rounding down could slip below minHz, so the limits come afterwards.
        const auto hz = roundedDown (onLogScale (value, minHz, maxHz), 100.0);
        return general (std::clamp (hz, minHz, maxHz)) + " Hz";
    };
}

ValueFormat formatLinearPercent (double minPercent, double maxPercent)
{
    return [=] (double value)
    { return general (roundedDown (juce::jmap (value, minPercent, maxPercent), 1000.0)) + " %"; };
}
} // namespace ValueFormats

#pragma once

#include <juce_core/juce_core.h>

/** Turns an effect knob's value (0 to 1) into the text of its bubble, the same in every locale. */
using ValueFormat = std::function<juce::String (double value)>;

/** These are rules of display: several of their ranges differ from those that the effects apply. */
namespace ValueFormats
{
juce::String formatNoteDivision (double value);
juce::String formatPreDelayMs (double value);
juce::String formatPercent (double value);
juce::String formatPlainPercent (double value);
juce::String formatDryWet (double value);
juce::String formatGainDb (double value);
juce::String formatThresholdDb (double value);
juce::String formatClipThresholdDb (double value);
juce::String formatRatio (double value);
juce::String formatVowel (double value);
juce::String formatTapPattern (double value);

/*  Formats for a range. The texts round down, so a range ends a little above the number that it is to reach. */
ValueFormat formatLogTimeMs (double minSeconds, double maxSeconds);
ValueFormat formatLogHz (double minHz, double maxHz);
ValueFormat formatBandpassHz (double minHz, double maxHz);
ValueFormat formatLinearPercent (double minPercent, double maxPercent);
} // namespace ValueFormats

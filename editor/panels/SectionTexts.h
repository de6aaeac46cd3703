#pragma once

#include <juce_core/juce_core.h>

/** The value texts of the band, in/out and EQ knobs. A position is a knob's value from 0 to 1. */
namespace SectionTexts
{
/** "+6.00dB", "0.00dB", "-12.00dB" */
juce::String gain (double decibels);

/** "109.54Hz" */
juce::String frequency (double hz);

/** "0%" to "200%" */
juce::String width (double position);
} // namespace SectionTexts

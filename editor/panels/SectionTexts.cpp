#include "editor/panels/SectionTexts.h"

#include "effects/NumberText.h"

juce::String SectionTexts::gain (double decibels)
{
    return (decibels > 0.0 ? "+" : "") + withDecimals (decibels, 2) + "dB";
}

juce::String SectionTexts::frequency (double hz)
{
    return withDecimals (hz, 2) + "Hz";
}

juce::String SectionTexts::width (double position)
{
    return juce::String ((int) std::floor (200.0 * position)) + "%";
}

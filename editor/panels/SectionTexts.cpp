#include "editor/panels/SectionTexts.h"

#include "editor/NumberText.h"

namespace
{
juce::String roundedDown (double value)
{
    return juce::String ((int) std::floor (value));
}
} // namespace

juce::String SectionTexts::gain (double decibels)
{
    return (decibels > 0.0 ? "+" : "") + withDecimals (decibels, 2) + "dB";
}

juce::String SectionTexts::frequency (double hz)
{
    return withDecimals (hz, 2) + "Hz";
}

juce::String SectionTexts::pan (double position)
{
    if (position < 0.5)
        return "Left " + roundedDown (100.0 - 198.0 * position);

    if (position > 0.5)
        return "Right " + roundedDown (198.0 * (position - 0.5) + 1.0);

    return "Center";
}

juce::String SectionTexts::width (double position)
{
    return roundedDown (200.0 * position) + "%";
}

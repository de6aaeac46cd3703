#pragma once

#include <juce_graphics/juce_graphics.h>

/** The outlines in resources/icons, each in a box of 512 by 512. */
namespace Icons
{
juce::Path redoArrow();
juce::Path closedPadlock();
juce::Path openPadlock();

/** The icon as large as fits the area, centred and with its proportions kept. */
juce::Path fitted (juce::Path icon, juce::Rectangle<int> area);
} // namespace Icons

#pragma once

#include <juce_graphics/juce_graphics.h>

/** One line of text, squeezed as far as minimumHorizontalScale allows and then shortened; never wrapped. */
void drawFittedLine (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour,
                     juce::Rectangle<int> area, float minimumHorizontalScale,
                     juce::Justification = juce::Justification::centred);

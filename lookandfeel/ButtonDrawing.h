#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The steps that the button looks are made of. */
namespace ButtonDrawing
{
/** The line around the widgets in a slot's title row. */
inline const juce::Colour slotOutlineColour { 0xff121212 };

/** The button's own on or off colour. What counts as on, its toggle or a press, is up to the look. */
juce::Colour fillColour (const juce::Button&, bool isOn);
juce::Colour textColour (const juce::Button&, bool isOn);

/** A line of one pixel just inside the component's edges. */
void drawOutline (juce::Graphics&, const juce::Component&, juce::Colour);

/** One centred line of text in an area of a button. */
void drawText (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour, juce::Rectangle<int> area);

/** Where a button's text goes. */
juce::Rectangle<int> textArea (const juce::Button&);

/** "ON" or "OFF", by the toggle state. */
juce::String onOrOffText (const juce::Button&);
} // namespace ButtonDrawing

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes a look the default of the whole process while this object lives; message thread only.

    JUCE takes every typeface from the default look, and every open editor needs one. So the newest scope's look is
    the default, it passes to a remaining scope when that one goes, and the last to go leaves none.
    Declare a scope after its look and before anything that holds a font.
*/
class DefaultLookScope
{
public:
    explicit DefaultLookScope (juce::LookAndFeel&);
    ~DefaultLookScope();

private:
    juce::LookAndFeel& look;

    void leave();

    JUCE_DECLARE_NON_COPYABLE (DefaultLookScope)
};

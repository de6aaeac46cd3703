#pragma once

#include "tests/support/Programs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

/** Moves this process to an X server whose pointer, focus and windows no other test can touch. It ends with its last
    client.
*/
inline void usePrivateDisplay()
{
    if (static bool isInUse = false; std::exchange (isInUse, true))
        return;

    // Once it is ready, the server prints the free display number that it has taken.
    StartedProgram server (juce::StringArray::fromTokens ("Xvfb -displayfd 1 -screen 0 1280x1280x24 -terminate", false),
                           false);
    juce::String number;

    for (char digit = 0; server.read (&digit, 1) == 1 && digit != '\n';)
        number += digit;

    if (number.isEmpty())
        throw std::runtime_error ("Xvfb does not start");

    setenv ("DISPLAY", (":" + number).toRawUTF8(), 1);
    juce::Desktop::getInstance(); // connects, and stays connected
}

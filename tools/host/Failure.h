#pragma once

#include <juce_core/juce_core.h>

/** Whatever fails in the host throws std::runtime_error, with a message for the user. */
inline void require (bool succeeded, const juce::String& message)
{
    if (! succeeded)
        throw std::runtime_error (message.toStdString());
}

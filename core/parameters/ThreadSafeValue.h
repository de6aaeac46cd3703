#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** A juce::Value that any thread may read and set. Its listeners are called later, on the message thread. */
juce::Value makeThreadSafeValue (const juce::var& initialValue);

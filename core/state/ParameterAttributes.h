#pragma once

#include "core/parameters/ParameterIndex.h"

/*  The parameters as XML attributes, each named by its ID. The state and its two snapshots share this form. */

/** Writes 20 significant digits, whatever the locale. */
void writeParameterAttributes (const ParameterValues&, juce::XmlElement&);

/** A value that is missing or no finite number reads as 0; the rest are clamped to the range from 0 to 1. */
ParameterValues readParameterAttributes (const juce::XmlElement&);

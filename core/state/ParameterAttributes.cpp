/*
 * Turns a full set of parameter values into XML attributes and back, both loops going through the
 * same indices and IDs.
 */
#include "core/state/ParameterAttributes.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "core/state/XmlStorage.h"

#include <charconv>

void writeParameterAttributes (const ParameterValues& values, juce::XmlElement& element)
{
    constexpr int significantDigits = 20;

    for (int i = 0; i < numParameters; ++i)
    {
        char text[32];
        const auto result = std::to_chars (std::begin (text), std::end (text), (double) values[(size_t) i],
                                           std::chars_format::general, significantDigits);

        // to_chars appends no zero byte, so the length has to come from result.ptr.
        element.setAttribute (parameterId (i), juce::String (text, (size_t) (result.ptr - text)));
    }
}

ParameterValues readParameterAttributes (const juce::XmlElement& element)
{
    ParameterValues values;

    for (int i = 0; i < numParameters; ++i)
    {
        const auto value = XmlStorage::readNumber (element, parameterId (i));
        // NaN and infinity fail the first test and give 0, as negative values do; 1.7 becomes 1.
        values[(size_t) i] = std::isfinite (value) && value > 0.0 ? (float) std::min (value, 1.0) : 0.0f;
    }

    return values;
}

#pragma once

#include "core/state/XmlReader.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <chrono>

/** Times loads of states that hold ever more attribute names, or ever longer ones, to see that a load takes time in
    proportion to a state's size and no more.

    The names are all as long as each other and alike up to their last six characters, which makes them as costly as
    names can be to tell apart.
*/
namespace LoadTime
{
struct Shape
{
    int numNames, nameLength;
};

/** A state that carries the root tag, in JUCE's binary form as a host stores it. */
inline juce::MemoryBlock stateWith (Shape shape)
{
    const auto commonPart = juce::String::repeatedString ("n", shape.nameLength - 6);
    juce::MemoryOutputStream text;
    text << "<KESTRUNE presetName=\"many names\"";

    for (int i = 0; i < shape.numNames; ++i)
        text << " " << commonPart << juce::String (i).paddedLeft ('0', 6) << "=\"0\"";

    text << "/>";

    juce::MemoryOutputStream blob;
    blob.writeInt (0x21324356);
    blob.writeInt ((int) text.getDataSize());
    blob << text.getMemoryBlock();
    blob.writeByte (0);
    return blob.getMemoryBlock();
}

/** Takes a state and says whether it was accepted. */
using Load = std::function<bool (const juce::MemoryBlock&)>;

/** Each grown shape holds four times the base's bytes: in four times the names, in names four times as long, or in
    twice as many that are twice as long. Comparing each name with every one before it would take sixteen times as
    long for four times the names.

    The loads take turns, and each counts with the fastest of its runs, the one that other programs disturbed least.
    The times are recorded as the test's property "loadMs".
*/
inline testing::AssertionResult growsLinearly (const Load& load)
{
    constexpr std::array<Shape, 4> shapes { { { 240, 1000 }, { 960, 1000 }, { 240, 4000 }, { 480, 2000 } } };
    static_assert (4 * shapes[0].numNames < XmlReader::mostAttributesPerElement, "the root holds the preset name too");

    constexpr int numRuns = 7;
    constexpr double largestRatio = 7.0; // four times the work, and room for a busy machine

    std::array<juce::MemoryBlock, shapes.size()> states;
    std::transform (shapes.begin(), shapes.end(), states.begin(), stateWith);
    std::array<double, shapes.size()> fastest;
    fastest.fill (std::numeric_limits<double>::max());

    for (int run = 0; run < numRuns; ++run)
    {
        for (size_t i = 0; i < shapes.size(); ++i)
        {
            const auto start = std::chrono::steady_clock::now();

            if (! load (states[i]))
                return testing::AssertionFailure() << shapes[i].numNames << " names were refused, and not timed";

            const std::chrono::duration<double> seconds (std::chrono::steady_clock::now() - start);
            fastest[i] = std::min (fastest[i], seconds.count());
        }
    }

    juce::String times, tooSlow;

    for (size_t i = 0; i < shapes.size(); ++i)
    {
        const auto shape = juce::String (shapes[i].numNames) + "x" + juce::String (shapes[i].nameLength);
        times << (i > 0 ? ", " : "") << shape << ": " << juce::String (fastest[i] * 1000.0, 1);

        if (fastest[i] > largestRatio * fastest[0])
            tooSlow << shape << " took " << juce::String (fastest[i] / fastest[0], 1) << " times as long. ";
    }

    testing::Test::RecordProperty ("loadMs", times.toStdString());
    auto result = tooSlow.isEmpty() ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << tooSlow << "Milliseconds for names x length: " << times;
}
} // namespace LoadTime

#pragma once

#include "core/state/XmlReader.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <chrono>

/** Times loads of states that hold ever more attribute names or elements, or ever longer ones, to see that a load
    takes time in proportion to a state's size and no more.

    The names are all as long as each other and alike up to their last six characters, which makes them as costly as
    names can be to tell apart.
*/
namespace LoadTime
{
struct Shape
{
    int count, nameLength;
    bool isOfElements = false; // child elements of the root, named by their tags, rather than the root's attributes
};

/** A state that carries the root tag, in JUCE's binary form as a host stores it. */
inline juce::MemoryBlock stateWith (Shape shape)
{
    const auto commonPart = juce::String::repeatedString ("n", shape.nameLength - 6);
    juce::MemoryOutputStream text;
    text << "<KESTRUNE presetName=\"many names\"" << (shape.isOfElements ? ">" : "");

    for (int i = 0; i < shape.count; ++i)
    {
        const auto name = commonPart + juce::String (i).paddedLeft ('0', 6);
        text << (shape.isOfElements ? "<" + name + "/>" : " " + name + "=\"0\"");
    }

    text << (shape.isOfElements ? "</KESTRUNE>" : "/>");

    juce::MemoryOutputStream blob;
    blob.writeInt (0x21324356);
    blob.writeInt ((int) text.getDataSize());
    blob << text.getMemoryBlock();
    blob.writeByte (0);
    return blob.getMemoryBlock();
}

/** Takes a state and says whether it was accepted. */
using Load = std::function<bool (const juce::MemoryBlock&)>;

/** Times each shape's load, and tells whether every growth keeps within its bound. */
inline testing::AssertionResult timeGrowths (const Load& load)
{
    constexpr std::array<Shape, 6> shapes { {
        { 240, 1000 },
        { 960, 1000 },
        { 240, 4000 },
        { 480, 2000 },
        { 2400, 100, true },
        { 9600, 100, true },
    } };

    constexpr std::array<std::pair<size_t, size_t>, 4> growths { { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 4, 5 } } };
    static_assert (shapes[1].count < XmlReader::mostAttributesPerElement, "the root holds the preset name too");

    constexpr int numRuns = 7;
    constexpr double largestRatio = 7.0; // four times the work, and room for a busy machine

    const auto nameOf = [&] (size_t i)
    {
        return juce::String (shapes[i].count) + (shapes[i].isOfElements ? " elements" : " names") + " of "
               + juce::String (shapes[i].nameLength);
    };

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
                return testing::AssertionFailure() << nameOf (i) << " were refused, and not timed";

            const std::chrono::duration<double> seconds (std::chrono::steady_clock::now() - start);
            fastest[i] = std::min (fastest[i], seconds.count());
        }
    }

    juce::String times, tooSlow;

    for (size_t i = 0; i < shapes.size(); ++i)
        times << (i > 0 ? ", " : "") << nameOf (i) << ": " << juce::String (fastest[i] * 1000.0, 1);

    for (const auto& [base, grown] : growths)
        if (fastest[grown] > largestRatio * fastest[base])
            tooSlow << nameOf (grown) << " took " << juce::String (fastest[grown] / fastest[base], 1)
                    << " times as long as " << nameOf (base) << ". ";

    testing::Test::RecordProperty ("loadMs", times.toStdString());
    auto result = tooSlow.isEmpty() ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << tooSlow << "Milliseconds for " << times;
}

/** Each growth leads from a shape to one of four times its bytes: in four times the names, in names four times as
    long, in twice as many that are twice as long, or in four times the elements. Comparing each name with every one
    before it, or walking past every element before it to add one, would take sixteen times as long for four times as
    many.

    The loads take turns, and each counts with the fastest of its runs, the one that other programs disturbed least.
    A busy machine can still slow one shape for a while, so the loads are timed again, up to three times in all, until
    every growth keeps within its bound; a load that grows with the square of its size exceeds it every time. The times
    are recorded as the test's property "loadMs".
*/
inline testing::AssertionResult growsLinearly (const Load& load)
{
    auto result = testing::AssertionFailure();

    for (int attempt = 0; attempt < 3 && ! result; ++attempt)
        result = timeGrowths (load);

    return result;
}
} // namespace LoadTime

#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Texts in UTF-16 after a byte-order mark, as some text editors save them. */
namespace Utf16
{
inline std::vector<juce::uint16> unitsOf (const juce::String& text)
{
    const auto utf16 = text.toUTF16();
    const auto* units = reinterpret_cast<const juce::uint16*> (utf16.getAddress());
    return { units, units + utf16.sizeInBytes() / 2 - 1 }; // without the terminating zero
}

inline juce::MemoryBlock encode (const std::vector<juce::uint16>& units, bool isBigEndian)
{
    juce::MemoryOutputStream bytes;
    const auto write = [&] (juce::uint16 unit)
    { isBigEndian ? bytes.writeShortBigEndian ((short) unit) : bytes.writeShort ((short) unit); };

    write (0xfeff);
    std::for_each (units.begin(), units.end(), write);
    return bytes.getMemoryBlock();
}
} // namespace Utf16

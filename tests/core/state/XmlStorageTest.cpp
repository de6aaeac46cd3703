/*
 * Writes preset files from exact bytes and checks what XmlStorage::readFile makes of them.
 * presetNameIn overwrites the same file in the home folder on each call and returns the presetName
 * attribute, or "refused" when no tree comes back. The tests cover UTF-16 in both byte orders and
 * the size limit.
 */
#include "core/state/XmlStorage.h"
#include "tests/support/Utf16.h"

#include <gtest/gtest.h>

namespace
{
juce::String presetNameIn (const juce::MemoryBlock& contents)
{
    const juce::File file ("~/Preset.vnpreset");
    EXPECT_TRUE (file.replaceWithData (contents.getData(), contents.getSize()));
    const auto root = XmlStorage::readFile (file);
    return root != nullptr ? root->getStringAttribute ("presetName") : "refused";
}

/** A preset named by these UTF-16 units. */
juce::MemoryBlock utf16PresetNamed (const std::vector<juce::uint16>& name, bool isBigEndian)
{
    // The name goes in as raw units because a surrogate half on its own is not valid text and
    // might not survive a conversion.
    auto units = Utf16::unitsOf ("<KESTRUNE presetName='");
    const auto end = Utf16::unitsOf ("'/>");
    units.insert (units.end(), name.begin(), name.end());
    units.insert (units.end(), end.begin(), end.end());

    return Utf16::encode (units, isBigEndian);
}

TEST (XmlStorage, ReadsUtf16InPairsAndReplacesAHalfThatStandsAlone)
{
    const std::string replacement ("\xef\xbf\xbd"), guitar ("\xf0\x9f\x8e\xb8");
    // 0xd83c and 0xdfb8 make 0x10000 + 0x3c * 0x400 + 0x3b8 = 0x1f3b8. A lone half must not
    // swallow the unit after it: in the fourth case that is the quote that closes the attribute.
    const std::pair<std::vector<juce::uint16>, std::string> cases[] {
        { { 'g', 't', 'r', ' ', 0xd83c, 0xdfb8, ' ', 0xe9 }, "gtr " + guitar + " \xc3\xa9" },
        { { 0xdbff, 0xdfff }, "\xf4\x8f\xbf\xbf" }, // the last character there is
        { { 0xd83c, 'a' }, replacement + "a" },
        { { 'a', 0xd83c }, "a" + replacement },
        { { 0xdfb8, 'a' }, replacement + "a" },
        { { 0xd83c, 0xd83c, 0xdfb8 }, replacement + guitar },
    };

    for (const auto& [units, name] : cases)
        for (const auto isBigEndian : { false, true })
            EXPECT_EQ (presetNameIn (utf16PresetNamed (units, isBigEndian)), juce::String::fromUTF8 (name.c_str()))
                << name << (isBigEndian ? ", big-endian" : ", little-endian");
}

TEST (XmlStorage, ReadsAFileAsLongAsTheLongestDocumentAndNoLonger)
{
    const juce::String start ("<KESTRUNE presetName='"), end ("'/>");
    // The markup is ASCII, so its 25 characters are 25 bytes and the first text is exactly
    // largestDocumentBytes long.
    const auto nameLength = XmlStorage::largestDocumentBytes - start.length() - end.length();

    for (const auto& [length, expected] : { std::pair { nameLength, true }, { nameLength + 1, false } })
    {
        const auto text = start + juce::String::repeatedString ("x", length) + end;
        EXPECT_EQ (presetNameIn ({ text.toRawUTF8(), text.getNumBytesAsUTF8() }) != "refused", expected) << length;
    }
}
} // namespace

/*
 * Feeds short XML texts to XmlReader::read and checks what comes back. Where the content matters,
 * readBack writes the parsed tree out as one line that can be compared as a string, with "refused"
 * standing for a null result. The limit tests call read directly, since there only the attribute
 * count or the refusal matters.
 */
#include "core/state/XmlReader.h"

#include <gtest/gtest.h>

namespace
{
/** What has been read, written out again. */
std::string readBack (const juce::String& text)
{
    const auto root = XmlReader::read (text);
    const auto format = juce::XmlElement::TextFormat().singleLine().withoutHeader();
    return root != nullptr ? root->toString (format).toStdString() : "refused";
}

TEST (XmlReader, ReadsWhatATextEditorMayLeave)
{
    EXPECT_EQ (readBack ("<?xml version='1.0' encoding=\"latin1\"?>\r\n<!-- <x> -->\n"
                         "<a\tb = '\"1>'\r\n c=\"\" >text<![CDATA[<y>]]><d><e /></d ><!-- </a> --><f/></a>\n"),
               R"(<a b="&quot;1&gt;" c=""><d><e/></d><f/></a>)");

    // References are decoded once: &amp;amp; becomes &amp; in the value and is escaped again on
    // writing. The bare & in R&B is kept, and &#x1F3B8; comes out in decimal as 127928.
    EXPECT_EQ (readBack ("<a b='&lt;&apos;&#252;&#x1F3B8;&#10; R&B &amp;amp;'/>"),
               R"(<a b="&lt;'&#252;&#127928;&#10; R&amp;B &amp;amp;"/>)");
}

TEST (XmlReader, PassesOverDamageThatSpoilsOneAttributeOnly)
{
    EXPECT_EQ (readBack ("<a 1b='1' c='2' c='3' ='4'/>"), R"(<a c="2"/>)");

    // Zero, no digits, a negative number, a surrogate, one past 0x10ffff and a number too big for
    // 32 bits yield U+FFFD, which is 65533. Only the first 14 characters are compared, which
    // leaves open what follows it.
    for (const juce::String reference : { "&#0;", "&#;", "&#-1;", "&#xd800;", "&#x110000;", "&#xffffffffff;" })
        EXPECT_EQ (readBack ("<a b='" + reference + "'/>").substr (0, 14), R"(<a b="&#65533;)") << reference;
}

TEST (XmlReader, HoldsAsManyAttributesInEachElementAsItsLimitAndNoMore)
{
    const auto attributes = [] (int count)
    {
        juce::String text;

        for (int i = 0; i < count; ++i)
            text << " a" << i << "=''";

        return text;
    };

    constexpr auto limit = XmlReader::mostAttributesPerElement;

    // Repeated names are dropped before they count.
    const auto full = XmlReader::read ("<a" + attributes (limit) + attributes (limit) + "/>");
    ASSERT_NE (full, nullptr);
    EXPECT_EQ (full->getNumAttributes(), limit);

    EXPECT_NE (XmlReader::read ("<a" + attributes (limit) + "><b" + attributes (limit) + "/></a>"), nullptr);
    EXPECT_EQ (XmlReader::read ("<a" + attributes (limit + 1) + "/>"), nullptr);
}

TEST (XmlReader, RefusesATextThatBreaksOffAnywhere)
{
    const juce::String text ("<?xml?><a b='&#65;>' c='2'><!-- --><d/></a>");
    // Without this check the loop could pass on a text that is refused anyway.
    EXPECT_NE (readBack (text), "refused");

    for (int length = 0; length < text.length(); ++length)
        EXPECT_EQ (readBack (text.substring (0, length)), "refused") << length;
}

TEST (XmlReader, RefusesIllegalTagsAndWhatWouldTakeTooLong)
{
    // The 20000 attributes share one name, and repeated names do not count towards the attribute
    // limit, so another bound has to stop them.
    for (const auto& text : { juce::String ("<1/>"), juce::String ("<a><></a>"), juce::String ("<a b=1/>"),
                              "<a" + juce::String::repeatedString (" b=''", 20000) + "/>",
                              "<a>" + juce::String::repeatedString ("<b/>", 20000) + "</a>" })
        EXPECT_EQ (readBack (text), "refused") << text.substring (0, 20);
}
} // namespace

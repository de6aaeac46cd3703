/*
 * A recursive parser with one cursor, input, that only moves forward. read finds the first tag,
 * readElement takes its name and attributes, and readChildren calls readElement for each nested
 * tag. A failure at any depth travels up as nullptr or false, so the whole text is refused rather
 * than returned in part. Limits on nesting, nodes and attributes bound the work. What follows the
 * root element is not looked at.
 */
#include "core/state/XmlReader.h"

#include <charconv>

namespace
{
constexpr int deepestNesting = 32;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;

constexpr std::pair<const char*, char> namedCharacters[] {
    { "&amp;", '&' }, { "&lt;", '<' }, { "&gt;", '>' }, { "&quot;", '"' }, { "&apos;", '\'' }
};

juce::juce_wchar validCharacter (std::uint32_t code)
{
    const auto isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // A zero would end a JUCE string early, while surrogates and codes above 0x10ffff are no
    // characters, so each becomes U+FFFD.
    return code == 0 || code > 0x10ffff || isSurrogate ? replacementCharacter : (juce::juce_wchar) code;
}
} // namespace

std::unique_ptr<juce::XmlElement> XmlReader::read (const juce::String& text)
{
    XmlReader reader (text);
    return reader.skipToTag() ? reader.readElement (1) : nullptr;
}

std::unique_ptr<juce::XmlElement> XmlReader::readElement (int depth)
{
    skip ("<");
    const auto tag = readName();

    // The root has depth 1, so 32 levels pass and the 33rd fails. Elements and attributes draw on
    // the same count.
    if (! juce::XmlElement::isValidXmlName (tag) || depth > deepestNesting || --numNodesAllowed < 0)
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (tag);
    AttributeNames names;

    do
    {
        input.incrementToEndOfWhitespace();

        if (skip ("/>"))
            return element;

        if (skip (">"))
            return readChildren (*element, depth) ? std::move (element) : nullptr;
    } while (readAttribute (*element, names));

    return nullptr;
}

bool XmlReader::readAttribute (juce::XmlElement& element, AttributeNames& names)
{
    const auto name = readName();

    if (! skip ("=") || --numNodesAllowed < 0)
        return false;

    input.incrementToEndOfWhitespace();
    // Anything but an apostrophe is taken to be a double quote, so a value without quotes fails at
    // the next check.
    const auto* quote = *input == '\'' ? "'" : "\"";

    if (! skip (quote))
        return false;

    juce::MemoryOutputStream value;

    while (! skip (quote))
    {
        if (input.isEmpty())
            return false;

        value.appendUTF8Char (readCharacter());
    }

    // Checked only now, when the cursor is past the value, so that reading can go on after the
    // dropped attribute.
    if (! juce::XmlElement::isValidXmlName (name))
        return true;

    // JUCE keeps each name once for the whole process, so where it keeps it tells whether the element has had it
    // before: no text is compared or hashed, which names made to collide would slow down.
    const juce::Identifier pooledName (name);

    // The first value wins: a="1" a="2" keeps "1".
    if (! names.insert (pooledName.getCharPointer().getAddress()).second)
        return true;

    if ((int) names.size() > mostAttributesPerElement)
        return false;

    element.setAttribute (pooledName, value.toUTF8());
    return true;
}

bool XmlReader::readChildren (juce::XmlElement& parent, int depth)
{
    // JUCE's element walks past all its children to add one at the end, but puts one in front at once.
    std::vector<std::unique_ptr<juce::XmlElement>> children;

    while (skipToTag())
    {
        if (skip ("</"))
        {
            // Going backwards while adding in front restores the order: c, b, a end up as a, b, c.
            // release hands each child to the parent.
            std::for_each (children.rbegin(), children.rend(),
                           [&parent] (auto& child) { parent.prependChildElement (child.release()); });
            return skipPast (">");
        }

        auto child = readElement (depth + 1);

        if (child == nullptr)
            return false;

        children.push_back (std::move (child));
    }

    // The text ended before the closing tag, so it is refused as incomplete.
    return false;
}

juce::String XmlReader::readName()
{
    const auto start = input.findEndOfWhitespace();
    auto end = start;

    // The comparison with a space also stops at the zero that ends the text.
    while (*end > ' ' && juce::CharPointer_ASCII ("<>/=\"'").indexOf (*end) < 0)
        ++end;

    input = end.findEndOfWhitespace();
    return { start, end };
}

juce::juce_wchar XmlReader::readCharacter()
{
    if (*input != '&')
        return validCharacter ((std::uint32_t) input.getAndAdvance());

    for (const auto& [reference, character] : namedCharacters)
        if (skip (reference))
            return (juce::juce_wchar) character;

    // An ampersand that starts no known reference stands for itself, so "&foo;" is kept as
    // written.
    if (! skip ("&#"))
        return input.getAndAdvance();

    const auto base = skip ("x") || skip ("X") ? 16 : 10;
    const auto* digits = input.getAddress();

    while (juce::CharacterFunctions::getHexDigitValue (*input) >= 0)
        ++input;

    // from_chars leaves code at 0 if there are no digits or the number overflows, and
    // validCharacter then makes it U+FFFD. In "&#65a;" it stops at the "a" and gives 65, though
    // the loop above has passed all three.
    std::uint32_t code = 0;
    std::from_chars (digits, input.getAddress(), code, base);
    skip (";");
    return validCharacter (code);
}

//==============================================================================
bool XmlReader::skip (const char* token)
{
    const auto length = (int) std::strlen (token);
    const auto isThere = input.compareUpTo (juce::CharPointer_ASCII (token), length) == 0;

    if (isThere)
        input += length;

    return isThere;
}

bool XmlReader::skipPast (const char* token)
{
    // Without a match, find stops at the end of the text, so an unclosed comment uses up the rest
    // and skipToTag returns false.
    input = juce::CharacterFunctions::find (input, juce::CharPointer_ASCII (token));
    return skip (token);
}

bool XmlReader::skipToTag()
{
    for (;;)
    {
        input = juce::CharacterFunctions::find (input, juce::CharPointer_ASCII ("<"));

        // Tags inside these sections are passed over with them. A DTD is not skipped: its "<"
        // counts as a tag, and readElement refuses the name "!DOCTYPE".
        if (skip ("<?"))
            skipPast ("?>");
        else if (skip ("<!--"))
            skipPast ("-->");
        else if (skip ("<![CDATA["))
            skipPast ("]]>");
        else
            return ! input.isEmpty();
    }
}

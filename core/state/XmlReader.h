#pragma once

#include <juce_core/juce_core.h>

#include <unordered_set>

/** Reads the elements and attributes of an XML text that may be damaged or hostile.

    JUCE's parser trusts its input: deep nesting and a DTD's entities overflow its stack, a character reference can
    corrupt a string, a bad name trips an assertion, and a text that breaks off can pass for a whole one.
*/
class XmlReader
{
public:
    /** The root element, or nullptr. Text between the tags is dropped, and so is an attribute with an illegal name or
        one whose name the element has had before.
    */
    static std::unique_ptr<juce::XmlElement> read (const juce::String& text);

    /** The most attributes that one element may have, where those of a state have 222 at most. JUCE's element looks
        through all that it has before it adds one, so this bounds what each costs.
    */
    static constexpr int mostAttributesPerElement = 1000;

private:
    explicit XmlReader (const juce::String& text) : input (text.getCharPointer()) {}

    /** The names of an element's attributes so far, by the place where JUCE's pool of names keeps each. */
    using AttributeNames = std::unordered_set<const void*>;

    std::unique_ptr<juce::XmlElement> readElement (int depth);
    bool readAttribute (juce::XmlElement&, AttributeNames&);
    bool readChildren (juce::XmlElement&, int depth);
    juce::String readName();
    juce::juce_wchar readCharacter();

    /** Each says whether it has found what it was looking for. */
    bool skip (const char* token);
    bool skipPast (const char* token);
    bool skipToTag();

    juce::String::CharPointerType input;

    /** Elements and attributes. A state has some 660. */
    int numNodesAllowed = 10000;
};

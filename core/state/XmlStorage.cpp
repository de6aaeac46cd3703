#include "core/state/XmlStorage.h"

namespace
{
constexpr int blobMagic = 0x21324356;
constexpr int blobHeaderBytes = 8;

/** JUCE's parser recurses into nested elements and into the entities of a DTD, and either can overflow the stack.
    Our documents have a handful of tags and no DTD. Counting every tag bounds the depth however the text is quoted.
*/
bool isSafeToParse (const juce::String& text)
{
    constexpr int mostTags = 1000;
    const std::string_view bytes (text.toRawUTF8());

    return std::count (bytes.begin(), bytes.end(), '<') <= mostTags && ! text.contains ("<!DOCTYPE");
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    // The parser would take a text that breaks off between two attributes for a complete element.
    const auto isComplete = text.trimEnd().endsWithChar ('>');

    return isComplete && isSafeToParse (text) ? juce::parseXML (text) : nullptr;
}
} // namespace

bool XmlStorage::hasRootTag (const juce::XmlElement* element)
{
    return element != nullptr && element->getTagName().equalsIgnoreCase (rootTag);
}

void XmlStorage::writeBlob (const juce::XmlElement& element, juce::MemoryBlock& destination)
{
    const auto text = element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream stream (destination, false);
    stream.writeInt (blobMagic);
    stream.writeInt ((int) text.getNumBytesAsUTF8());
    stream.writeString (text);
}

std::unique_ptr<juce::XmlElement> XmlStorage::readBlob (const void* data, int numBytes)
{
    if (numBytes <= blobHeaderBytes)
        return nullptr;

    juce::MemoryInputStream stream (data, (size_t) numBytes, false);
    const auto magic = stream.readInt();
    const auto length = std::min (stream.readInt(), numBytes - blobHeaderBytes);

    if (magic != blobMagic)
        return nullptr;

    return parse (juce::String::createStringFromData (static_cast<const char*> (data) + blobHeaderBytes, length));
}

bool XmlStorage::writeFile (const juce::XmlElement& element, const juce::File& file)
{
    if (file.isDirectory() || file.getParentDirectory().createDirectory().failed())
        return false;

    const auto text = element.toString();
    const auto numBytes = text.getNumBytesAsUTF8();
    const juce::TemporaryFile temporary (file);

    // JUCE's stream does not report a write that a full disk cuts short, so the size is checked as well.
    return temporary.getFile().appendData (text.toRawUTF8(), numBytes)
           && temporary.getFile().getSize() == (juce::int64) numBytes && temporary.overwriteTargetFileWithTemporary();
}

std::unique_ptr<juce::XmlElement> XmlStorage::readFile (const juce::File& file)
{
    return parse (file.loadFileAsString());
}

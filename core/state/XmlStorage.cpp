#include "core/state/XmlStorage.h"

#include "core/state/XmlReader.h"

#include <charconv>

namespace
{
constexpr int blobMagic = 0x21324356;
constexpr int blobHeaderBytes = 8;
} // namespace

bool XmlStorage::hasRootTag (const juce::XmlElement* element)
{
    return element != nullptr && element->getTagName().equalsIgnoreCase (rootTag);
}

double XmlStorage::readNumber (const juce::XmlElement& element, juce::StringRef attribute)
{
    // JUCE's own conversion overflows on a long exponent.
    const auto text = element.getStringAttribute (attribute).trimStart().trimCharactersAtStart ("+");
    auto number = 0.0;
    std::from_chars (text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8(), number);
    return number;
}

void XmlStorage::writeBlob (const juce::XmlElement& element, juce::MemoryBlock& destination)
{
    const auto text = element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // Written into a block of the stream's own: a stream that writes into another's trims that block as it is
    // destroyed, where an allocation that fails would end the host.
    juce::MemoryOutputStream stream;
    stream.writeInt (blobMagic);
    stream.writeInt ((int) text.getNumBytesAsUTF8());
    stream.writeString (text);
    destination = stream.getMemoryBlock();
}

std::unique_ptr<juce::XmlElement> XmlStorage::readBlob (const void* data, int numBytes)
{
    if (numBytes <= blobHeaderBytes)
        return nullptr;

    juce::MemoryInputStream stream (data, (size_t) numBytes, false);
    const auto magic = stream.readInt();
    const auto length = std::min (stream.readInt(), numBytes - blobHeaderBytes);

    if (magic != blobMagic || length < 0)
        return nullptr;

    // A copy that ends in a zero, since JUCE looks at the byte after a byte-order mark even if there is none.
    const std::string text (static_cast<const char*> (data) + blobHeaderBytes, (size_t) length);
    return XmlReader::read (juce::String::createStringFromData (text.c_str(), length));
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
    return XmlReader::read (file.loadFileAsString());
}

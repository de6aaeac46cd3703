#include "core/state/XmlStorage.h"

#include "core/state/XmlReader.h"

#include <cerrno>
#include <charconv>
#include <optional>

#if ! JUCE_WINDOWS
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
constexpr int blobMagic = 0x21324356;
constexpr int blobHeaderBytes = 8;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;

/** UTF-16 after either byte-order mark. JUCE's own conversion takes each half of a surrogate pair for a character of
    its own, which is then replaced as one that cannot stand alone.
*/
juce::String decodeUtf16 (const juce::uint8* bytes, size_t numBytes, bool isBigEndian)
{
    juce::MemoryOutputStream text;
    juce::uint32 highHalf = 0;

    for (size_t i = 2; i + 1 < numBytes; i += 2)
    {
        const auto unit =
            isBigEndian ? (juce::uint32) (bytes[i] << 8 | bytes[i + 1]) : (juce::uint32) (bytes[i + 1] << 8 | bytes[i]);
        const auto isHighHalf = unit >= 0xd800 && unit <= 0xdbff, isLowHalf = unit >= 0xdc00 && unit <= 0xdfff;

        if (unit == 0)
            break;

        if (highHalf != 0 && isLowHalf)
        {
            text.appendUTF8Char ((juce::juce_wchar) (0x10000 + ((highHalf - 0xd800) << 10) + (unit - 0xdc00)));
            highHalf = 0;
            continue;
        }

        if (highHalf != 0)
            text.appendUTF8Char (replacementCharacter);

        highHalf = isHighHalf ? unit : 0;

        if (! isHighHalf)
            text.appendUTF8Char (isLowHalf ? replacementCharacter : (juce::juce_wchar) unit);
    }

    if (highHalf != 0)
        text.appendUTF8Char (replacementCharacter);

    return text.toUTF8();
}

/** The text ends in a zero byte beyond its size, as a std::string's does: JUCE's check of UTF-8 reads on past a
    sequence that breaks off at the end.
*/
juce::String decodeText (const std::string& bytes)
{
    const auto* data = reinterpret_cast<const juce::uint8*> (bytes.c_str());

    if (bytes.size() >= 2 && juce::CharPointer_UTF16::isByteOrderMarkBigEndian (data))
        return decodeUtf16 (data, bytes.size(), true);

    if (bytes.size() >= 2 && juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (data))
        return decodeUtf16 (data, bytes.size(), false);

    return juce::String::createStringFromData (data, (int) bytes.size());
}

/** Reads to the end, or until there is more than a document may hold. readSome returns how many bytes it has read, 0
    at the end, or a negative number on failure.
*/
template <typename ReadSome>
std::optional<std::string> readDocumentBytes (ReadSome&& readSome)
{
    constexpr size_t bytesAtATime = 1 << 16;
    std::string bytes;

    while (bytes.size() <= (size_t) XmlStorage::largestDocumentBytes)
    {
        const auto numBefore = bytes.size();
        bytes.resize (numBefore + bytesAtATime);
        const auto numRead = readSome (bytes.data() + numBefore, bytesAtATime);
        bytes.resize (numBefore + (size_t) std::max ((decltype (numRead)) 0, numRead));

        if (numRead <= 0)
            return numRead == 0 ? std::optional (std::move (bytes)) : std::nullopt;
    }

    return {};
}

std::optional<std::string> readRegularFile (const juce::File& file)
{
    if (! XmlStorage::isRegularFile (file))
        return {};

#if JUCE_WINDOWS
    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return {};

    return readDocumentBytes ([&] (char* destination, size_t numBytes)
                              { return stream.read (destination, (int) numBytes); });
#else
    // The name may have passed to a pipe since it was looked at, and opening that must not wait for a writer.
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (descriptor < 0)
        return {};

    struct stat status
    {
    };
    std::optional<std::string> bytes;

    if (::fstat (descriptor, &status) == 0 && S_ISREG (status.st_mode))
    {
        bytes = readDocumentBytes (
            [descriptor] (char* destination, size_t numBytes)
            {
                auto numRead = ::read (descriptor, destination, numBytes);

                while (numRead < 0 && errno == EINTR)
                    numRead = ::read (descriptor, destination, numBytes);

                return numRead;
            });
    }

    ::close (descriptor);
    return bytes;
#endif
}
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

    if (magic != blobMagic || length < 0 || length > largestDocumentBytes)
        return nullptr;

    return XmlReader::read (decodeText ({ static_cast<const char*> (data) + blobHeaderBytes, (size_t) length }));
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
    const auto bytes = readRegularFile (file);
    return bytes.has_value() ? XmlReader::read (decodeText (*bytes)) : nullptr;
}

bool XmlStorage::isRegularFile (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.existsAsFile();
#else
    struct stat status
    {
    };
    return ::stat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
#endif
}

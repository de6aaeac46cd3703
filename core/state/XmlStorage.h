#pragma once

#include <juce_core/juce_core.h>

/** XML as the host's projects, the presets and the settings file hold it. What is read may be damaged or hostile:
    the readers return nullptr for whatever they cannot parse safely.
*/
namespace XmlStorage
{
/** The root tag of the state and of the settings file. */
constexpr auto rootTag = "KESTRUNE";

/** The longest text that is read, in bytes: some thirty times the longest state that the plug-in writes, about 32 KB
    (a preset file 36 KB) with the longest preset name that it keeps. A longer one comes from no instance, and is
    refused before it is parsed.
*/
constexpr int largestDocumentBytes = 1 << 20;

/** Whether an element carries the root tag, in any letter case. */
bool hasRootTag (const juce::XmlElement*);

/** The number that an attribute begins with, in any locale. 0 if there is none, or none that a double can hold. */
double readNumber (const juce::XmlElement&, juce::StringRef attribute);

/** JUCE's binary form: a magic number, a length, the element on one line without a header, and a zero byte. The
    reader refuses a text longer than largestDocumentBytes.
*/
void writeBlob (const juce::XmlElement&, juce::MemoryBlock& destination);
std::unique_ptr<juce::XmlElement> readBlob (const void* data, int numBytes);

/** Writes a UTF-8 document beside the file and then replaces it, creating the folder if need be. On failure the old
    file is as it was.
*/
[[nodiscard]] bool writeFile (const juce::XmlElement&, const juce::File&);

/** Reads a document in UTF-8, or in UTF-16 after a byte-order mark, from a regular file of no more than
    largestDocumentBytes only.
*/
std::unique_ptr<juce::XmlElement> readFile (const juce::File&);

/** Whether a name leads to a regular file, judged without opening it: a link may lead to a device that never ends, a
    pipe waits for a writer, and opening some devices does something of itself.
*/
bool isRegularFile (const juce::File&);
} // namespace XmlStorage

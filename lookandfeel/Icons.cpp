/*
 * Reads icon outlines from embedded SVG files and scales them to where they are drawn; the files
 * are parsed again on every call.
 */
#include "lookandfeel/Icons.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** Only the shape of the file's one path counts; its colour is the caller's. */
juce::Path parseOutline (const char* svg, int numBytes)
{
    const auto document = juce::parseXML (juce::String::fromUTF8 (svg, numBytes));
    // The file has to parse and hold its path directly under the root element, as both results are
    // dereferenced at once.
    return juce::Drawable::parseSVGPath (document->getChildByName ("path")->getStringAttribute ("d"));
}
} // namespace

juce::Path Icons::redoArrow()
{
    return parseOutline (BinaryData::RedoArrow_svg, BinaryData::RedoArrow_svgSize);
}

juce::Path Icons::closedPadlock()
{
    return parseOutline (BinaryData::ClosedPadlock_svg, BinaryData::ClosedPadlock_svgSize);
}

juce::Path Icons::openPadlock()
{
    return parseOutline (BinaryData::OpenPadlock_svg, BinaryData::OpenPadlock_svgSize);
}

juce::Path Icons::fitted (juce::Path icon, juce::Rectangle<int> area)
{
    // Scales by the outline's own bounds, so empty margins in its box do not count.
    icon.applyTransform (icon.getTransformToScaleToFit (area.toFloat(), true));
    return icon;
}

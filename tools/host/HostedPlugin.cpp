/*
 * Picks the format by file extension, loads the library and converts between a plug-in's state and
 * its preset as XML. Whatever is not a .vst3 is taken for VST2.
 */
#include "tools/host/HostedPlugin.h"

#include "tools/host/DisplayErrors.h"
#include "tools/host/HostedVst2.h"
#include "tools/host/HostedVst3.h"

#include <juce_audio_processors/juce_audio_processors.h>

std::unique_ptr<HostedPlugin> HostedPlugin::load (const juce::File& module)
{
    if (module.hasFileExtension ("vst3"))
        return std::make_unique<HostedVst3> (module);

    return std::make_unique<HostedVst2> (module);
}

HostedPlugin::HostedPlugin (const juce::File& binary)
{
    ignoreDisplayErrors();
    require (library.open (binary.getFullPathName()), "Cannot load " + binary.getFullPathName());
}

std::unique_ptr<juce::XmlElement> HostedPlugin::getPreset()
{
    auto state = getState();
    // The XML reader expects the plug-in's own data at the very start. A VST3 state loses 176
    // bytes here, a VST2 state none.
    state.removeSection (0, (size_t) getStateHeaderSize());

    // Yields null if the remaining bytes are not in JUCE's binary XML form.
    auto preset = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    require (preset != nullptr, "The plug-in's state holds no preset");
    return preset;
}

void HostedPlugin::setPreset (const juce::XmlElement& preset)
{
    // Both formats take the plug-in's own state without a header.
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (preset, state);
    setState (state);
}

#include "core/KestruneAudioProcessor.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "core/state/XmlStorage.h"

KestruneAudioProcessor::KestruneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      engine (std::make_unique<Kestrune_EngineMain>())
{
    createParameters (*this);
    loadSettings();
    stopAllTimers();
}

KestruneAudioProcessor::~KestruneAudioProcessor()
{
    stopAllTimers();
}

bool KestruneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainInputChannels() <= 2 && layout.getMainOutputChannels() == 2;
}

void KestruneAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    engine->prepareToPlay (sampleRate, samplesPerBlock);
}

void KestruneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    if (! std::exchange (firstBlockDone, true))
        engine->setPlayHead (getPlayHead());

    if (makeInputStereo (buffer))
        engine->process (buffer, midi, buffer.getNumSamples());
}

void KestruneAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // JUCE's own bypass would leave a mono input on the left alone.
    makeInputStereo (buffer);
}

bool KestruneAudioProcessor::makeInputStereo (juce::AudioBuffer<float>& buffer) const
{
    if (buffer.getNumSamples() == 0 || buffer.getNumChannels() < 2)
        return false;

    if (getTotalNumInputChannels() == 0)
        buffer.clear();
    else if (getTotalNumInputChannels() == 1)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());

    return true;
}

void KestruneAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    XmlStorage::writeBlob (*createStateXml(), destination);
}

bool KestruneAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    const auto state = XmlStorage::readBlob (data, sizeInBytes);

    if (state == nullptr)
        return false;

    applyStateXml (state.get());
    return XmlStorage::hasRootTag (state.get());
}

void KestruneAudioProcessor::parameterChanged (const juce::String& parameterID, float value)
{
    // The stages go by index, which is quicker to match than the ID.
    if (const auto index = ParamDefinitionTable::get().indexOf (parameterID); index >= 0)
        engine->parameterChanged (index, value);

    noteUndoableChange();
}

void KestruneAudioProcessor::applySlotOrder (int band)
{
    engine->setSlotOrder (band, getSlotOrder (band));
}

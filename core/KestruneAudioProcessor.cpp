#include "core/KestruneAudioProcessor.h"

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
    const auto numSamples = buffer.getNumSamples();

    if (! std::exchange (firstBlockDone, true))
        engine->setPlayHead (getPlayHead());

    // A host may call without audio, just to deliver parameter changes.
    if (numSamples == 0 || buffer.getNumChannels() < 2)
        return;

    if (getTotalNumInputChannels() == 0)
        buffer.clear();
    else if (getTotalNumInputChannels() == 1)
        buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);

    engine->process (buffer, midi, numSamples);
}

void KestruneAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    XmlStorage::writeBlob (*createStateXml(), destination);
}

void KestruneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (const auto state = XmlStorage::readBlob (data, sizeInBytes))
        applyStateXml (state.get());
}

void KestruneAudioProcessor::parameterChanged (const juce::String& parameterID, float value)
{
    engine->setParameter (parameterID, value);
    restartUndoTimer();
}

void KestruneAudioProcessor::applySlotOrder (int band)
{
    engine->setSlotOrder (band, getSlotOrder (band));
}

#include "core/KestruneAudioProcessor.h"

#include "core/engine/FailedCalls.h"
#include "core/parameters/ParamDefinitionTable.h"
#include "core/state/XmlStorage.h"

KestruneAudioProcessor::KestruneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      engine (std::make_unique<Kestrune_EngineMain>()),
      failedCallsSeen (FailedCalls::count)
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
    // A rate of 0 prepares for nothing new, so the engine is made anew at the next rate. Where that fails, the old
    // engine is left unprepared, and passes its input through until a later preparation succeeds.
    if (sampleRate > 0.0 && FailedCalls::count != failedCallsSeen && ! renewEngine())
        return;

    engine.use ([&] (Kestrune_EngineMain& current) { current.prepareToPlay (sampleRate, samplesPerBlock); });
}

bool KestruneAudioProcessor::renewEngine()
{
    failedCallsSeen = FailedCalls::count;
    const auto reach = [this] (RenewalPoint point)
    {
        if (whileRenewing != nullptr)
            whileRenewing (point);
    };

    try
    {
        reach (RenewalPoint::start);

        // The new engine hears what a new instance given these settings would, so that it sounds exactly as one
        // would: it holds none of the states that a preparation keeps.
        auto renewed = std::make_unique<Kestrune_EngineMain>();
        std::array<float, numParameters> heard {};
        replayAsIfNew (
            [&] (int index, float value)
            {
                renewed->parameterChanged (index, value);
                heard[(size_t) index] = value;
            });

        std::array<int, numBands> orders {};
        whileSlotOrdersHold (
            [&]
            {
                for (int band = 0; band < numBands; ++band)
                    renewed->setSlotOrder (band, orders[(size_t) band] = getSlotOrder (band));
            });

        if (firstBlockDone)
            renewed->setPlayHead (getPlayHead());

        reach (RenewalPoint::replayed);
        engine.replace (std::move (renewed));
        reach (RenewalPoint::replaced);

        // A change made until now may have reached the old engine only; one made from now on reaches the new one,
        // after any value sent here, as it is sent after it was made.
        engine.use (
            [&] (Kestrune_EngineMain& current)
            {
                for (int i = 0; i < numParameters; ++i)
                    for (auto value = getValueInRange (i); value != heard[(size_t) i]; value = getValueInRange (i))
                        current.parameterChanged (i, heard[(size_t) i] = value);

                whileSlotOrdersHold (
                    [&]
                    {
                        for (int band = 0; band < numBands; ++band)
                            if (const auto code = getSlotOrder (band); code != orders[(size_t) band])
                                current.setSlotOrder (band, code);
                    });
            });

        return true;
    }
    catch (const std::bad_alloc&)
    {
        FailedCalls::note();
        engine.use ([] (Kestrune_EngineMain& current) { current.stopPlaying(); });
        return false;
    }
}

void KestruneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    engine.use (
        [&] (Kestrune_EngineMain& current)
        {
            if (! std::exchange (firstBlockDone, true))
                current.setPlayHead (getPlayHead());

            if (makeInputStereo (buffer))
                current.process (buffer, midi, buffer.getNumSamples());
        });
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
        engine.use ([=] (Kestrune_EngineMain& current) { current.parameterChanged (index, value); });

    noteUndoableChange();
}

void KestruneAudioProcessor::applySlotOrder (int band)
{
    const auto code = getSlotOrder (band);
    engine.use ([=] (Kestrune_EngineMain& current) { current.setSlotOrder (band, code); });
}

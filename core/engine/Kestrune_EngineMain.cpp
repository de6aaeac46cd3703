/*
 * Plays a block through the whole chain and guards it against running out of memory. process()
 * first makes sure that the stages are prepared for the block's length, then splits the input into
 * the bands' own buffers, runs each strip, sums the bands back into the host's buffer and applies
 * the master section. Where the chain cannot play, or is bypassed, the buffer is left as it came.
 * Parameter changes set ramp targets and atomic flags that process() reads block by block. The
 * input, output and mute gains start at 0, so a new engine is silent until it has been sent its
 * parameters.
 */
#include "core/engine/Kestrune_EngineMain.h"

#include "core/engine/FailedCalls.h"

#include "core/parameters/ParameterIndex.h"
#include "core/parameters/ParameterLaws.h"
#include "effects/dsp/BlockPeak.h"

namespace
{
/** One NaN or infinity would stay in the filters for good, and so would a sample that the gains push to infinity. */
void zeroUnusableSamples (float* samples, int numSamples) noexcept
{
    constexpr float largestUsable = 1.0e20f;

    // A comparison with NaN is false, so NaN takes the same branch as infinity and becomes 0.
    for (int i = 0; i < numSamples; ++i)
        samples[i] = std::abs (samples[i]) <= largestUsable ? samples[i] : 0.0f;
}
} // namespace

// Whatever is listed here gets the preparation, the play head and the parameter changes. The
// limiter and the mute ramps are not stages, so sampleRateChanged() has to serve them by hand.
template <typename Function>
void Kestrune_EngineMain::forEachStage (Function&& function)
{
    for (auto& splitter : splitters)
        function (splitter);

    for (auto& band : bands)
        function (band->strip);

    function (masterSlot);
    function (eq);
}

void Kestrune_EngineMain::init()
{
    // These pointers are followed elsewhere without a check, so this has to come before any other
    // call.
    for (int band = 0; band < numBands; ++band)
        bands[(size_t) band] = std::make_unique<Band> (band);
}

void Kestrune_EngineMain::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    // Cleared first, so that it stays false if the preparation throws.
    isPrepared = false;

    try
    {
        VnFxProcessorBase::prepareToPlay (newSampleRate, samplesPerBlock);
        isPrepared = true;
    }
    catch (const std::bad_alloc&)
    {
        // A host could not take an exception. Each stage has recorded only what it completed, and the next call
        // does the rest.
        FailedCalls::note();
    }
}

void Kestrune_EngineMain::prepare (const Preparation& preparation)
{
    VnFxProcessorBase::prepare (preparation);
    forEachStage ([&] (VnFxProcessorBase& stage) { stage.prepare (preparation); });
}

bool Kestrune_EngineMain::makeRoomFor (int numSamples) noexcept
{
    // After a failed preparation this does not try again, so the blocks pass through until
    // prepareToPlay() succeeds. Otherwise, a host that announced 512 samples and sends 1024 has
    // the stages prepared for 1024 here, before any audio is touched.
    if (isPrepared && numSamples > getLargestBlock())
    {
        try
        {
            prepare ({ sampleRate, numSamples });
        }
        catch (const std::bad_alloc&)
        {
            isPrepared = false;
            FailedCalls::note();
        }
    }

    return isPrepared;
}

void Kestrune_EngineMain::sampleRateChanged()
{
    // The pan ramps neither jump nor change their length.
    setSampleRateOf (sampleRate, inputGain, outputGain, limiter);

    for (auto& band : bands)
        band->muteGain.setSampleRate (sampleRate);
}

void Kestrune_EngineMain::growBuffers (int numSamples)
{
    for (auto& band : bands)
        band->samples.grow (numSamples);
}

//==============================================================================
void Kestrune_EngineMain::parameterChanged (int parameterIndex, float value)
{
    for (int index = 0; index < numBands; ++index)
    {
        auto& band = *bands[(size_t) index];

        if (parameterIndex == ParameterIndex::ofBand (index, BandControl::mute))
            band.muteGain.setTargetValue (isOn (value) ? 0.0f : 1.0f);
        else if (parameterIndex == ParameterIndex::ofBand (index, BandControl::bypass))
            band.bandBypassed = isOn (value);
    }

    // Band parameters arrive here too and fall through to the default case.
    setMasterParameter (parameterIndex, value);
    forEachStage ([=] (VnFxProcessorBase& stage) { stage.parameterChanged (parameterIndex, value); });
}

void Kestrune_EngineMain::setMasterParameter (int parameterIndex, float value)
{
    constexpr float panMakeUpGain = 1.35f;

    switch (parameterIndex)
    {
        case ParameterIndex::eqOnOff: eqOn = isOn (value); break;
        case ParameterIndex::masterLimit: limitOn = isOn (value); break;
        case ParameterIndex::masterBypass: masterBypass = isOn (value); break;
        case ParameterIndex::masterInput:
            inputGain.setTargetValue (decibelsToGain (ParameterLaws::masterGainDb (value)));
            break;
        case ParameterIndex::masterOutput:
            outputGain.setTargetValue (decibelsToGain (ParameterLaws::masterGainDb (value)));
            break;
        case ParameterIndex::masterPan:
            // Expects a value from 0 to 1. The centre, 0.5, gives both sides 0.707 * 1.35, about
            // 0.95, which is where the ramps start; at 0 the left gets 1.35 and the right 0.
            panLeft.setTargetValue (fastSqrt (1.0f - value) * panMakeUpGain);
            panRight.setTargetValue (fastSqrt (value) * panMakeUpGain);
            break;
        default: break;
    }
}

//==============================================================================
void Kestrune_EngineMain::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    const auto canPlay = makeRoomFor (numSamples);

    // Comes before the bypass test, so that the stages learn the play head even if the first block
    // passes through.
    if (isFirstBlock())
        forEachStage ([this] (VnFxProcessorBase& stage) { stage.setPlayHead (getPlayHead()); });

    // Decided once per block, so that the bands and the output are measured in the same blocks.
    const auto isMetered = meters.countBlock();

    if (masterBypass || ! canPlay)
    {
        // The bands are not measured on this path, so their meters are silenced here; the output
        // is still measured below.
        meters.silenceBands();
    }
    else
    {
        splitInput (buffer, midi, numSamples);

        for (int band = 0; band < numBands; ++band)
            processBand (band, midi, numSamples, isMetered);

        sumBands (buffer, numSamples);
        processMasterSection (buffer, midi, numSamples);
    }

    if (isMetered)
        meters.measure (MeterTaps::output, buffer, numSamples);
}

void Kestrune_EngineMain::splitInput (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    // Has to come before the split, because the filters keep state from one block to the next.
    for (const auto channel : { 0, 1 })
        zeroUnusableSamples (buffer.getWritePointer (channel), numSamples);

    // Taken over the whole buffer and before the input gain, so both splitters get the same answer
    // even where one side is silent.
    const auto signalPresent = blockPeak (buffer, numSamples) > silenceThreshold;
    const auto gain = inputGain.getNextValue();

    for (const auto channel : { 0, 1 })
    {
        // The three channels of this buffer are the three bands of one side, not left and right.
        // It refers to the bands' own samples, so the split lands where processBand() picks it up.
        // The input goes into channel 0, the low end of that array, for the splitter to work on.
        float* sides[] { bands[0]->samples[channel], bands[1]->samples[channel], bands[2]->samples[channel] };
        juce::AudioBuffer<float> splitBuffer (sides, numBands, numSamples);
        splitBuffer.copyFrom (0, 0, buffer.getReadPointer (channel), numSamples, gain);

        auto& splitter = splitters[(size_t) channel];
        splitter.setSignalPresent (signalPresent);
        splitter.process (splitBuffer, midi, numSamples);
    }
}

void Kestrune_EngineMain::processBand (int index, juce::MidiBuffer& midi, int numSamples, bool isMetered)
{
    auto& band = *bands[(size_t) index];
    float* channels[] { band.samples[0], band.samples[1] };
    juce::AudioBuffer<float> bandBuffer (channels, 2, numSamples);

    if (band.bandBypassed)
        band.strip.processBypassed (bandBuffer, numSamples);
    else
        band.strip.process (bandBuffer, midi, numSamples);

    // Applied after the strip, which therefore keeps running while the band is muted, and before
    // the meter, which shows the muted level.
    bandBuffer.applyGain (band.muteGain.getNextValue());

    if (isMetered)
        meters.measure (index, bandBuffer, numSamples);
}

void Kestrune_EngineMain::sumBands (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    for (const auto channel : { 0, 1 })
    {
        auto* sum = buffer.getWritePointer (channel);
        // This form of add() overwrites its destination, so it replaces the input still held in
        // the buffer; the next call adds the third band to that.
        juce::FloatVectorOperations::add (sum, bands[0]->samples[channel], bands[1]->samples[channel], numSamples);
        juce::FloatVectorOperations::add (sum, bands[2]->samples[channel], numSamples);
    }
}

void Kestrune_EngineMain::processMasterSection (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                                int numSamples)
{
    masterSlot.process (buffer, midi, numSamples);

    if (eqOn)
        eq.process (buffer, midi, numSamples);

    // One step of the ramp serves both sides, as above for the input gain. The limiter comes after
    // these gains so that it sees the level they produce.
    const auto output = outputGain.getNextValue();
    buffer.applyGain (0, 0, numSamples, output * panLeft.getNextValue());
    buffer.applyGain (1, 0, numSamples, output * panRight.getNextValue());

    if (limitOn)
        limiter.process (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
    else
        limiter.reset();
}

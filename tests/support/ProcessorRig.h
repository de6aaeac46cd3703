#pragma once

#include "core/KestruneAudioProcessor.h"
#include "core/parameters/ParamDefinitionTable.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Signals.h"
#include "tests/support/TempoPlayHead.h"

/** Drives a whole processor as a host would. Parameter values are normalised. */
class ProcessorRig
{
public:
    using Settings = std::vector<std::pair<juce::String, float>>;

    /** What the centred pans of a band and of the master section leave of a signal. */
    static constexpr double bandCentreGain = 1.4 / juce::MathConstants<double>::sqrt2, masterCentreGain = 0.75 * 1.35;

    /** The settings arrive before the preparation, as when a project opens. */
    explicit ProcessorRig (const Settings& settings = {}, double rate = 48000.0, int samplesPerBlock = 64)
        : sampleRate (rate), blockSize (samplesPerBlock)
    {
        processor.setPlayHead (&playHead);
        set (settings);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** A new instance that a project gives its state before the first preparation, once the load's timers have
        run.
    */
    static ProcessorRig givenState (const juce::MemoryBlock& state, double rate, int samplesPerBlock)
    {
        return ProcessorRig (state, rate, samplesPerBlock, 0);
    }

    static constexpr float typeValue (int type) { return (float) type / (float) EffectType::highestValue; }

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        if (auto* found = processor.getValueTreeState().getParameter (id))
            return *found;

        throw std::invalid_argument ("no parameter " + id.toStdString());
    }

    float get (const juce::String& id) { return parameter (id).getValue(); }

    void set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
            parameter (id).setValueNotifyingHost (value);
    }

    StereoSignal render (const StereoSignal& input)
    {
        return renderInBlocks (input, blockSize, [this] (auto& block) { processor.processBlock (block, midi); });
    }

    /** Plays faint noise until the ramps have arrived (the crossover's stand still in silence), then a pause. */
    void settle()
    {
        render (noise (samples (1.0), 1.0e-5f));
        render (silence (samples (0.05)));
    }

    /** The steady gain of the whole chain for a sine on both channels. */
    double gainAt (double hz, int channel = 0)
    {
        constexpr float amplitude = 0.05f;
        const auto output = render (sine (hz, sampleRate, samples (1.5), amplitude));
        return partialAmplitude (tail (channel == 0 ? output.left : output.right, samples (0.5)), hz, sampleRate)
               / amplitude;
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock blob;
        processor.getStateInformation (blob);
        return blob;
    }

    void load (const juce::MemoryBlock& blob) { processor.setStateInformation (blob.getData(), (int) blob.getSize()); }

    /** Runs the message loop until the processor has no timer job left, which also ends the undo step. */
    [[nodiscard]] bool finishTimers()
    {
        const auto isRunning = [this] (int id) { return processor.isTimerRunning (id); };

        return pumpUntil (
            [&]
            {
                return std::none_of (VnParamBase::timerIds.begin(), VnParamBase::timerIds.end(), isRunning)
                       && ! processor.isUndoStepOpen();
            });
    }

    int samples (double seconds) const { return juce::roundToInt (seconds * sampleRate); }

    TempoPlayHead playHead;
    KestruneAudioProcessor processor;
    const double sampleRate;
    const int blockSize;

private:
    ProcessorRig (const juce::MemoryBlock& state, double rate, int samplesPerBlock, int)
        : sampleRate (rate), blockSize (samplesPerBlock)
    {
        processor.setPlayHead (&playHead);
        load (state);

        if (! finishTimers())
            throw std::runtime_error ("the load's timers did not finish");

        processor.prepareToPlay (sampleRate, blockSize);
    }

    juce::MidiBuffer midi;
};

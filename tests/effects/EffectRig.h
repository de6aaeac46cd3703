#pragma once

#include "effects/VnFxProcessorBase.h"
#include "tests/support/Signals.h"
#include "tests/support/TempoPlayHead.h"

using ControlValues = std::vector<std::pair<int, float>>;

/** Drives one effect as its slot would. The controls arrive before the preparation, as when a project opens, so at
    any rate but 44100 every ramp starts at its target.
*/
class EffectRig
{
public:
    EffectRig (std::unique_ptr<VnFxProcessorBase> effectToDrive, const ControlValues& controls, double rate,
               int samplesPerBlock)
        : effect (std::move (effectToDrive)), sampleRate (rate), blockSize (samplesPerBlock)
    {
        effect->setPlayHead (&playHead);
        set (controls);
        effect->prepareToPlay (sampleRate, blockSize);
    }

    void set (const ControlValues& controls)
    {
        for (const auto& [index, value] : controls)
            effect->setParameter (index, value);
    }

    StereoSignal render (StereoSignal input)
    {
        const juce::ScopedNoDenormals noDenormals;
        return renderInBlocks (std::move (input), blockSize,
                               [this] (auto& block) { effect->process (block, midi, block.getNumSamples()); });
    }

    /** Plays silence, to let ramps and glides arrive. */
    void settle (double seconds = 2.0) { render (silence (samples (seconds))); }

    int samples (double seconds) const { return juce::roundToInt (seconds * sampleRate); }

    TempoPlayHead playHead;
    const std::unique_ptr<VnFxProcessorBase> effect;
    const double sampleRate;
    const int blockSize;

private:
    juce::MidiBuffer midi;
};

template <typename Effect>
EffectRig makeRig (const ControlValues& controls, double sampleRate = 48000.0, int blockSize = 64)
{
    return { std::make_unique<Effect>(), controls, sampleRate, blockSize };
}

#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/dsp/LfoPhaseGenerator.h"
#include "effects/dsp/WorkBuffer.h"

/** An engine pair swept by one LFO. The effect adds setParameter().

    Each Engine has process (samples, phases, numSamples). While `stereo` is on, the right engine's phases run half a
    cycle behind the left's.
*/
template <typename Engine>
class LfoEffectProcessor : public EnginePairProcessor<Engine>
{
public:
    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples) override
    {
        this->makeRoomFor (numSamples);
        const bool inStereo = stereo;

        if (inStereo)
            renderStereoPhases (scratch[0], scratch[1], numSamples);
        else
            lfo.renderMono (scratch[0], numSamples);

        this->engineLeft->process (buffer.getWritePointer (0), scratch[0], numSamples);
        this->engineRight->process (buffer.getWritePointer (1), scratch[inStereo ? 1 : 0], numSamples);
    }

    void reset() override
    {
        EnginePairProcessor<Engine>::reset();
        lfo.setRate (LfoPhaseGenerator::defaultRate);
        stereo = startsInStereo;
    }

protected:
    enum class Start
    {
        mono,
        stereo
    };

    LfoEffectProcessor (float minHz, float maxHz, Start start)
        : lfo (this->sampleRate, minHz, maxHz), stereo (start == Start::stereo), startsInStereo (stereo)
    {
    }

    virtual void renderStereoPhases (float* left, float* right, int numSamples)
    {
        lfo.renderStereo (left, right, numSamples);
    }

    void sampleRateChanged() override
    {
        EnginePairProcessor<Engine>::sampleRateChanged();
        lfo.setSampleRate (this->sampleRate);
    }

    void growBuffers (int numSamples) override
    {
        EnginePairProcessor<Engine>::growBuffers (numSamples);
        scratch.grow (numSamples);
    }

    LfoPhaseGenerator lfo;
    std::atomic<bool> stereo;

private:
    const bool startsInStereo;
    WorkBuffer<2> scratch;
};

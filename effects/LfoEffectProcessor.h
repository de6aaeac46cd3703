#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/dsp/LfoPhaseGenerator.h"
#include "effects/dsp/WorkBuffer.h"

/** A block of one channel with the LFO's phase at each of its samples. */
struct SweptChannel
{
    float* samples;
    const float* phases;
};

/** Runs one engine after the other. An engine that is faster side by side with its twin overloads this. */
template <typename Engine>
void processPair (Engine& engineLeft, Engine& engineRight, SweptChannel left, SweptChannel right, int numSamples)
{
    static_assert (EngineContract::hasProcess<Engine, std::tuple<float*, const float*, int>>::value,
                   "an Engine needs process (float* samples, const float* phases, int numSamples), "
                   "or a processPair() of its own");

    engineLeft.process (left.samples, left.phases, numSamples);
    engineRight.process (right.samples, right.phases, numSamples);
}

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
        const bool inStereo = stereo;

        if (inStereo)
            renderStereoPhases (scratch[0], scratch[1], numSamples);
        else
            lfo.renderMono (scratch[0], numSamples);

        const SweptChannel left { buffer.getWritePointer (0), scratch[0] };
        const SweptChannel right { buffer.getWritePointer (1), scratch[inStereo ? 1 : 0] };
        processPair (*this->engineLeft, *this->engineRight, left, right, numSamples);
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

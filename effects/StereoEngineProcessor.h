#pragma once

#include "effects/EffectControls.h"
#include "effects/EngineContract.h"
#include "effects/VnFxProcessorBase.h"

/** The life cycle of an effect whose one engine takes both channels. The effect adds setParameter().

    An Engine is constructed from a sample rate, and also from the effect's DelayMemory if it has delay lines, and has
    setSampleRate(), growBuffers(), reset() and process (left, right, numSamples).
*/
template <typename Engine>
class StereoEngineProcessor : public VnFxProcessorBase
{
    static_assert (EngineContract::check<Engine>());
    static_assert (EngineContract::hasProcess<Engine, std::tuple<float*, float*, int>>::value,
                   "an Engine needs process (float* left, float* right, int numSamples)");

public:
    using EngineType = Engine;

    StereoEngineProcessor() { init(); }

    void init() final { engine = makeEngine<Engine>(); }
    void reset() override { engine->reset(); }

    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples) override
    {
        processEngines (buffer, numSamples);
    }

protected:
    template <typename Function>
    void forEachEngine (Function&& function)
    {
        function (*engine);
    }

    void processEngines (juce::AudioBuffer<float>& buffer, int numSamples)
    {
        engine->process (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
    }

    void sampleRateChanged() override { engine->setSampleRate (sampleRate); }
    void growBuffers (int numSamples) override { engine->growBuffers (numSamples); }

    std::unique_ptr<Engine> engine;
};

#pragma once

#include "effects/EffectControls.h"
#include "effects/EngineContract.h"
#include "effects/VnFxProcessorBase.h"

/** The life cycle of an effect that runs one engine per channel. The effect adds setParameter() and process().

    An Engine is constructed from a sample rate, and also from the effect's DelayMemory if it has delay lines, and has
    setSampleRate(), growBuffers() and reset().
*/
template <typename Engine>
class EnginePairProcessor : public VnFxProcessorBase
{
    static_assert (EngineContract::check<Engine>());

public:
    using EngineType = Engine;

    EnginePairProcessor() { init(); }

    void init() final
    {
        engineLeft = makeEngine<Engine>();
        engineRight = makeEngine<Engine>();
    }

    void reset() override
    {
        forEachEngine ([] (Engine& engine) { engine.reset(); });
    }

protected:
    template <typename Function>
    void forEachEngine (Function&& function)
    {
        function (*engineLeft);
        function (*engineRight);
    }

    bool isLeft (const Engine& engine) const noexcept { return &engine == engineLeft.get(); }

    /** Runs each engine on its channel; `extra` goes to both. */
    template <typename... Extra>
    void processEngines (juce::AudioBuffer<float>& buffer, int numSamples, Extra... extra)
    {
        engineLeft->process (buffer.getWritePointer (0), numSamples, extra...);
        engineRight->process (buffer.getWritePointer (1), numSamples, extra...);
    }

    void sampleRateChanged() override
    {
        forEachEngine ([this] (Engine& engine) { engine.setSampleRate (sampleRate); });
    }

    void growBuffers (int numSamples) override
    {
        forEachEngine ([=] (Engine& engine) { engine.growBuffers (numSamples); });
    }

    std::unique_ptr<Engine> engineLeft, engineRight;
};

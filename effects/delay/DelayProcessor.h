#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/StereoEngineProcessor.h"
#include "effects/delay/DelayTime.h"

template <typename Engine, typename = void>
struct hasDelayTime : std::false_type
{
};

template <typename Engine>
struct hasDelayTime<Engine, std::enable_if_t<std::is_same_v<decltype (Engine::time), DelayTime>>> : std::true_type
{
};

/** What the five delays add to the life cycle of their engines: each block begins by taking the host's tempo.

    Base is an EnginePairProcessor or a StereoEngineProcessor whose engines have a DelayTime called `time`.
*/
template <typename Base>
class DelayProcessor : public Base
{
    static_assert (hasDelayTime<typename Base::EngineType>::value, "a delay's Engine needs a DelayTime called time");

public:
    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples) override
    {
        this->forEachEngine ([bpm = getHostTempo()] (auto& delay) { delay.time.beginBlock (bpm); });
        this->processEngines (buffer, numSamples);
    }

private:
    /** In beats per minute, or 0 while the host reports none. */
    float getHostTempo() const
    {
        if (auto* head = this->getPlayHead())
            if (const auto position = head->getPosition())
                return (float) position->getBpm().orFallback (0.0);

        return 0.0f;
    }
};

#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/StereoEngineProcessor.h"

/** What the five delays add to the life cycle of their engines: each block begins by taking the host's tempo.

    Base is an EnginePairProcessor or a StereoEngineProcessor whose engines have a DelayTime called `time`.
*/
template <typename Base>
class DelayProcessor : public Base
{
public:
    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples) override
    {
        this->forEachEngine ([bpm = getHostTempo()] (auto& delay) { delay.time.setTempo (bpm); });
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

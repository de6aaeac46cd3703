/*
 * Routes the shared controls: the rate goes to the LFO, the width switch to the stereo flag, and
 * the rest to the engines as raw values, which each engine maps for itself. An index outside the
 * enum changes nothing.
 */
#pragma once

#include "effects/LfoEffectProcessor.h"

/** The controls of Chorus, Flanger and Phaser. Each engine has its own laws for Mod and FB. */
template <typename Engine>
class FeedbackSweepProcessor : public LfoEffectProcessor<Engine>
{
public:
    enum Control
    {
        rate,
        mod,
        feedback,
        gain,
        mix,
        width
    };

    void setParameter (int index, float value) override
    {
        switch (index)
        {
            /* The base class depends on Engine, so its members are found only through this->. */
            case rate: this->lfo.setRate (value); break;
            case mod: this->forEachEngine ([=] (auto& engine) { engine.setMod (value); }); break;
            case feedback: this->forEachEngine ([=] (auto& engine) { engine.setFeedback (value); }); break;
            case gain: this->forEachEngine ([=] (auto& engine) { engine.setGain (value); }); break;
            case mix: this->forEachEngine ([=] (auto& engine) { engine.setMix (value); }); break;
            case width: this->stereo = isOn (value); break;
        }
    }

protected:
    using LfoEffectProcessor<Engine>::LfoEffectProcessor;
};

#pragma once

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/WorkBuffer.h"

/** What every per-channel modulation engine has: room for a wet block, and the Gain and D/W stage that mixes it in. */
class ModulationEngine
{
public:
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }

    void setGain (float x) noexcept { mix.setGain (mapToGain (x)); }
    void setMix (float x) noexcept { mix.setMix (x); }

protected:
    ModulationEngine (float sampleRate, float firstDryLevel, float firstWetLevel)
        : mix (sampleRate, firstDryLevel, firstWetLevel)
    {
    }

    DryWetMix mix;
    WorkBuffer<1> wetBuffer;
};

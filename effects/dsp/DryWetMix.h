#pragma once

#include "effects/dsp/BlockGainRamp.h"
#include "effects/dsp/ControlValue.h"
#include "effects/dsp/Ramp.h"

/** The equal-power dry/wet stage with its wet gain. The dry level steps from block to block along a ramp, while the
    wet level reaches a new value within one block.
*/
class DryWetMix
{
public:
    /** The dry level sets out from 0 for firstDryLevel; the wet level starts at firstWetLevel. */
    DryWetMix (float sampleRate, float firstDryLevel, float firstWetLevel) noexcept;

    void setSampleRate (float sampleRate) noexcept { dryRamp.setSampleRate (sampleRate); }

    /** Takes a D/W knob: 0 is dry, 1 is wet. */
    void setMix (float x) noexcept;

    /** Takes the linear gain of the wet signal. */
    void setGain (float newGain) noexcept { gain = newGain; }

    /** Goes back to unity gain and the D/W knob position x; the next block's wet ramp starts from lastWetGain. */
    void reset (float x, float lastWetGain) noexcept;

    /** samples = dry level x samples + wet x makeUpGain x wet level, taking one step of the ramps. */
    void apply (float* samples, const float* wet, int numSamples, float makeUpGain = 1.0f) noexcept;

    /** The same for both channels, still taking one step. */
    void apply (float* left, float* right, const float* wetLeft, const float* wetRight, int numSamples) noexcept;

    /** Takes the place of apply() in a block that is left as it is: only the dry level moves on. */
    void skipBlock() noexcept { dryRamp.getNextValue(); }

private:
    Ramp dryRamp;
    BlockGainRamp wetRamp;
    ControlValue<float> wetGain;
    ControlValue<float> gain { 1.0f };
};

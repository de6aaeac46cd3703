#pragma once

#include "effects/StereoEngineProcessor.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/WorkBuffer.h"

/** A sawtooth from 0 to 1 and its partner half a cycle away: where a pair of taps stands in the ring. */
class DualPhasor
{
public:
    /** At a negative rate the sawtooth falls. */
    void setRate (float rateHz) noexcept;
    std::pair<float, float> getNextPositions() noexcept;

private:
    bool ascending = true;
    float increment = 0.0f;
    float phase = 0.0f;
};

/** Both channels of Pitch Shifter. Two taps sweep a short ring, and each fades out before it jumps back.

    Everything here is counted in samples, so the interval is the same at every sample rate. The sweep rates are
    derived from the controls at the start of a block.
*/
class PitchShifterEngine
{
public:
    explicit PitchShifterEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void growBuffers (int numSamples) { wetSum.grow (numSamples); }
    void process (float* left, float* right, int numSamples) noexcept;

    /** A slot that comes back to this effect finds it as it was left. */
    void reset() noexcept {}

    void setShift (float x) noexcept;
    void setOffset (float x) noexcept;
    void setDetuneMode (bool shouldDetune) noexcept;
    void setShiftUp (bool shouldShiftUp) noexcept;

    DryWetMix mix;

private:
    enum class Control
    {
        shiftAmount,
        offsetFactor,
        shiftUp,
        detuneMode
    };

    using Controls = ControlSet<Control, 4>;

    /** Aims the sweep rates where anything has changed since the last time. */
    void deriveRates() noexcept;

    Controls controls { { 0.0f, 1.0f, 1.0f, 0.0f }, Controls::First::change };
    float offsetFactor = 1.0f;
    Ramp rateLeft, rateRight;
    DualPhasor phasorLeft, phasorRight;
    DelayLine ringLeft, ringRight;
    WorkBuffer<2> wetSum;
};

/** Pitch Shifter: up to an octave either way, or a fine detune. */
class VnPitchShifterProcessor final : public StereoEngineProcessor<PitchShifterEngine>
{
public:
    enum Control
    {
        shift,
        offset,
        gain,
        mix,
        detune = EffectControls::button1,
        down
    };

    void setParameter (int index, float value) override;
};

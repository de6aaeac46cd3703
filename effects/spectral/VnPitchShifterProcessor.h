#pragma once

#include "effects/StereoEngineProcessor.h"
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

    Everything here is counted in samples, so the interval is the same at every sample rate.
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
    void update() noexcept;

    float shiftAmount = 0.0f;
    float offsetFactor = 1.0f;
    std::atomic<bool> shiftUp { true }, detuneMode { false };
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

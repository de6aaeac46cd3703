#pragma once

#include "effects/dsp/ControlSet.h"

#include <cmath>

/** The phase of an LFO, from 0 to 1, rendered a block at a time. The engines make their own waveform of it.

    Any thread may set the rate; the rest belongs to the audio thread and to the time between blocks. Each block
    derives the increment anew where the rate or the sample rate has changed.
*/
class LfoPhaseGenerator
{
public:
    static constexpr float defaultRate = 0.3f;

    LfoPhaseGenerator (float sampleRate, float minHz, float maxHz) noexcept;

    /** Takes a Rate knob, which spans the range in equal ratios. The phase runs on. */
    void setRate (float x) noexcept;

    /** Restarts the phase. */
    void setSampleRate (float newSampleRate) noexcept;

    void renderMono (float* phases, int numSamples) noexcept;

    /** The right phase is half a cycle from the left. */
    void renderStereo (float* left, float* right, int numSamples) noexcept;

    /** The right phase is `offset` cycles ahead of the left. Here a phase of exactly 1 is not wrapped. */
    void renderStereoOffset (float* left, float* right, int numSamples, float offset) noexcept;

private:
    enum class Control
    {
        rate
    };

    void updateIncrement() noexcept;

    float sampleRate;
    const float minHz, maxHz;
    ControlSet<Control, 1> controls { { defaultRate } };
    float increment = 0.0f;
    float phase = 0.0f;
};

/** The triangle of a phase: 0 at both ends of the cycle and 1 in the middle. */
inline float tri (float phase) noexcept
{
    return 1.0f - std::abs (phase - 0.5f) * 2.0f;
}

#pragma once

#include "effects/delay/EchoOutput.h"
#include "effects/dsp/ToneFilter.h"

#include <atomic>

/** An EchoOutput behind a HiDamp low-pass, which is switched out while its knob is at 0. Once the echoes have died
    away it adds nothing at all, so the dry signal passes bit for bit.
*/
class DampedEchoOutput : private EchoOutput
{
public:
    explicit DampedEchoOutput (float sampleRate) noexcept : EchoOutput (sampleRate), damping (sampleRate, openHz) {}

    void setSampleRate (float sampleRate) noexcept;
    void setDamping (float x) noexcept;
    using EchoOutput::setLevel;
    using EchoOutput::setPan;

    /** Goes back to no damping, the centre and half level. */
    void reset() noexcept;

    /** Damps the wet block in place and adds it to the samples, if its peak exceeds the threshold. */
    void addIfAudible (float* samples, float* wet, int numSamples, float makeUpGain, float threshold) noexcept;

private:
    static constexpr float openHz = 18000.0f;

    ToneFilter damping;
    std::atomic<bool> dampingOn { false };
};

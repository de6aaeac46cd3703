#pragma once

#include "effects/dsp/ToneFilter.h"

#include <atomic>

/** The HiDamp of one channel's echoes: a low-pass that is switched out altogether while its knob is at 0. */
class EchoDamping
{
public:
    explicit EchoDamping (float sampleRate) noexcept : dampingFilter (sampleRate, openHz) {}

    void setSampleRate (float sampleRate) noexcept { dampingFilter.setSampleRate (sampleRate); }
    void setAmount (float x) noexcept;

    void process (float* wet, int numSamples) noexcept;

    /** Takes the place of process() in a block that has no echo to damp. */
    void skipBlock() noexcept;

private:
    static constexpr float openHz = 18000.0f;

    ToneFilter dampingFilter;
    std::atomic<bool> dampingOn { false };
};

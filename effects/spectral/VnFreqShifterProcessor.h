#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/dsp/ControlValue.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/spectral/HilbertTransformer.h"
#include "effects/spectral/QuadratureOscillator.h"

/** One channel of Freq Shifter: the upper sideband of the input on a carrier, fed back one block later. */
class FreqShifterEngine
{
public:
    explicit FreqShifterEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void growBuffers (int numSamples);
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    /** While it is off the channel passes unchanged, whatever the other controls say. */
    void setShiftOn (bool shouldShift) noexcept { shiftOn = shouldShift; }
    void setFeedback (float x) noexcept { feedbackLevel.setTargetValue (0.5f * fastSqrt (x)); }

    DryWetMix mix;

private:
    std::atomic<bool> shiftOn { false };
    Ramp feedbackLevel;
    HilbertTransformer hilbert;
    QuadratureOscillator carriers;
    WorkBuffer<2> carrierBuffer;
    WorkBuffer<1> wetBuffer, feedbackBuffer;
};

/** Freq Shifter: raises every partial by the same 10 to 200 Hz. Its LFO is the carrier. */
class VnFreqShifterProcessor final : public LfoEffectProcessor<FreqShifterEngine>
{
public:
    enum Control
    {
        shift,
        offset,
        feedback,
        gain,
        mix
    };

    VnFreqShifterProcessor() : LfoEffectProcessor (10.0f, 200.0f, Start::mono) {}

    void setParameter (int index, float value) override;
    void reset() override;

private:
    void renderStereoPhases (float* left, float* right, int numSamples) override;

    // Only read while `stereo` is on, which is switched on after the offset is stored.
    ControlValue<float> stereoOffset { 0.0f };
};

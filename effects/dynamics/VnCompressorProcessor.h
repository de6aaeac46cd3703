#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/Ramp.h"

/** One channel of Compressor: a peak detector, a hard-knee curve, and attack and release on the gain.

    The curve and the coefficients are derived at the start of a block, from the knobs and the sample rate.
*/
class CompressorEngine
{
public:
    explicit CompressorEngine (float sampleRate);

    void setSampleRate (float newSampleRate) noexcept;
    void growBuffers (int) noexcept {}
    void reset() noexcept;
    void process (float* samples, int numSamples) noexcept;

    void setThreshold (float x) noexcept;
    void setRatio (float x) noexcept;
    void setAttack (float x) noexcept;
    void setRelease (float x) noexcept;
    void setGain (float x) noexcept;

private:
    enum class Knob
    {
        threshold,
        ratio,
        attack,
        release
    };

    using Knobs = ControlSet<Knob, 4>;

    void derive (const Knobs::Values&) noexcept;

    float sampleRate;
    Knobs knobs { { 1.0f, 0.0f, 0.3f, 0.5f } };
    float threshold = 1.0f;
    float slopeExponent = 0.0f, thresholdFactor = 1.0f;
    float attackCoefficient = 0.0f, releaseCoefficient = 0.0f, detectorReleaseCoefficient = 0.0f;
    float envelope = 0.0f;
    float gainState = 1.0f;
    Ramp outputGain;
};

/** Compressor: a feed-forward peak compressor. The channels are not linked. */
class VnCompressorProcessor final : public EnginePairProcessor<CompressorEngine>
{
public:
    enum Control
    {
        threshold,
        ratio,
        attack,
        release,
        gain
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
};

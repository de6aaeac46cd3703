#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/modulation/ModulationEngine.h"

/** The carrier of Ring Mod: a sine that the drive pushes into a soft clip, towards a square. */
class RingModCarrier
{
public:
    explicit RingModCarrier (float sampleRate) noexcept;

    /** The phase runs on. */
    void setSampleRate (float newSampleRate) noexcept;

    void setFrequency (float x) noexcept { frequencyRamp.setTargetValue (mapToLogRange (x, 10.0f, 1000.0f)); }
    void setDrive (float x) noexcept { driveRamp.setTargetValue (mapToLogRange (x, 1.0f, 2.3f)); }

    /** Renders a block and, unless `opposite` is null, the same half a cycle later. */
    void render (float* carrier, float* opposite, int numSamples) noexcept;

private:
    float sampleRate;
    Ramp frequencyRamp, driveRamp;
    float phase = 0.0f;
};

/** One channel of Ring Mod: the input times the carrier. */
class RingModEngine : public ModulationEngine
{
public:
    explicit RingModEngine (float sampleRate) : ModulationEngine (sampleRate, 0.707f, 0.707f) {}

    void setSampleRate (float sampleRate) noexcept { mix.setSampleRate (sampleRate); }
    void reset() noexcept { mix.reset (0.5f, 0.707f); }
    void process (float* samples, const float* carrier, int numSamples) noexcept;
};

/** Ring Mod: one carrier for both channels; with Width on, the right channel gets it in opposite polarity. */
class VnRingModProcessor final : public EnginePairProcessor<RingModEngine>
{
public:
    enum Control
    {
        rate,
        shape,
        gain,
        mix,
        width = EffectControls::button1
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void reset() override;

private:
    void sampleRateChanged() override;
    void growBuffers (int numSamples) override;

    RingModCarrier carrier { sampleRate };
    WorkBuffer<2> scratch;
    std::atomic<bool> stereo { false };
};

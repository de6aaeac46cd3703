#pragma once

#include "effects/EnginePairProcessor.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/ToneFilter.h"
#include "effects/dsp/WorkBuffer.h"

/** One channel of OverDrive: a rectifier, a sine-shaped curve that folds back when driven hard, and a tone filter. */
class OverDriveEngine
{
public:
    explicit OverDriveEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept;
    void growBuffers (int numSamples) { work.grow (numSamples); }

    /** The volume stays where it is. */
    void reset() noexcept;

    /** A block that is not active passes unchanged, while the ramps move on. */
    void process (float* samples, int numSamples, bool isActive) noexcept;

    void setRectify (float x) noexcept;
    void setDrive (float x) noexcept;
    void setTone (float x) noexcept;
    void setVolume (float x) noexcept { volume.setTargetValue (x); }

    DryWetMix mix;

private:
    Ramp rectify, drive, volume;
    ToneFilter toneFilter;
    WorkBuffer<1> work;
};

/** OverDrive: a waveshaper on each channel. */
class VnOverDriveProcessor final : public EnginePairProcessor<OverDriveEngine>
{
public:
    enum Control
    {
        rectify,
        drive,
        hiDamp,
        mix,
        volume
    };

    void setParameter (int index, float value) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
};

#pragma once

#include "effects/StereoEngineProcessor.h"
#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/ControlValue.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/WorkBuffer.h"

/** Both channels of Random Pan. Once a period it draws a position and scales each channel by its side's gain. */
class RndPannerEngine
{
public:
    explicit RndPannerEngine (float sampleRate);

    void setSampleRate (float newSampleRate) noexcept;
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    void setRate (float x) noexcept { rateHz = mapToLogRange (x, 0.1f, 20.0f); }
    void setRange (float x) noexcept { range = 0.1f + 0.9f * x; }
    void setSmooth (float x) noexcept { smooth = x; }

    DryWetMix mix;

    /** Seeded by its constructor and never again: reseeding makes system calls, which the audio thread must not. */
    juce::Random random;

private:
    /** The gain of one side. It steps along a ramp, and with Smooth up it trails behind that ramp. */
    class PanGain
    {
    public:
        explicit PanGain (float sampleRate) noexcept;

        void setSampleRate (float sampleRate) noexcept;
        void setTarget (float newGain) noexcept { ramp.setTargetValue (newGain); }

        /** `lag` is the share of the distance to the ramp that is left at the end of the block. */
        void process (const float* input, float* wet, int numSamples, double lag) noexcept;

    private:
        Ramp ramp;
        double gain; // a slow glide in short blocks takes steps too small for a float
    };

    void drawPosition() noexcept;

    float sampleRate;
    ControlValue<float> rateHz { 0.0f }, range { 0.5f }, smooth { 0.0f };
    float phase = 0.0f;
    PanGain leftGain, rightGain;
    WorkBuffer<2> wetBuffer;
};

/** Random Pan: moves the sound to a new place at a steady rate. */
class VnRndPannerProcessor final : public StereoEngineProcessor<RndPannerEngine>
{
public:
    enum Control
    {
        rate,
        range,
        smooth,
        gain,
        mix
    };

    void setParameter (int index, float value) override;

    /** Makes the positions repeatable, so that two renderings can be compared. Not while processing. */
    void setSeed (juce::int64 seed) noexcept { engine->random.setSeed (seed); }
};

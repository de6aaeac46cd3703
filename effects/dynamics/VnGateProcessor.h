#pragma once

#include "effects/StereoEngineProcessor.h"
#include "effects/dsp/ControlValue.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/WorkBuffer.h"

/** Both channels of Gate. One sample at the threshold, on either side, opens it all the way; it then holds for the
    release time and takes as long again to close.
*/
class GateEngine
{
public:
    explicit GateEngine (float sampleRate);

    void setSampleRate (float newSampleRate) noexcept;
    void growBuffers (int numSamples) { work.grow (numSamples); }
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    void setThreshold (float x) noexcept;
    void setAttack (float x) noexcept;
    void setRelease (float x) noexcept;

    DryWetMix mix;

private:
    struct Timing
    {
        float attackIncrement, releaseDecrement;
        int holdTime;
    };

    /** Where the gate stands. Only the audio thread touches it. */
    struct Shutter
    {
        enum class State
        {
            closed,
            open,
            opening,
            closing
        };

        float getNextGain (bool isTriggered, const Timing&) noexcept;

        State state = State::closed;
        int holdCounter = 0;
        float gateGain = 0.0f;
    };

    void restoreControls() noexcept;
    Timing getTiming() const noexcept;

    float sampleRate;
    ControlValue<float> threshold { 0.0f };
    ControlValue<float> attackMs { 0.0f }, releaseMs { 0.0f };
    Shutter shutter;
    WorkBuffer<2> work;
};

/** Gate: a stereo-linked noise gate. The dry signal goes round it. */
class VnGateProcessor final : public StereoEngineProcessor<GateEngine>
{
public:
    enum Control
    {
        threshold,
        attack,
        release,
        gain,
        mix
    };

    void setParameter (int index, float value) override;
};

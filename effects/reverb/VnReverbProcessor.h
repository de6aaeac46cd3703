#pragma once

#include "effects/StereoEngineProcessor.h"
#include "effects/dsp/StereoWetLevel.h"
#include "effects/dsp/WorkBuffer.h"
#include "effects/reverb/ReverbInputStage.h"
#include "effects/reverb/ReverbTank.h"

/** Both channels of Reverb: their sum goes through the input stage into the tank, whose halves join the dry signal. */
class ReverbEngine
{
public:
    explicit ReverbEngine (float rate) : inputStage (rate), tank (rate), output (rate) {}

    void setSampleRate (float sampleRate) { setSampleRateOf (sampleRate, inputStage, output); }
    void growBuffers (int numSamples) { wetBuffer.grow (numSamples); }
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    ReverbInputStage inputStage;
    ReverbTank tank;
    StereoWetLevel output;

private:
    WorkBuffer<2> wetBuffer;
};

/** Reverb: a stereo plate. Mix sets only the wet level. */
class VnReverbProcessor final : public StereoEngineProcessor<ReverbEngine>
{
public:
    enum Control
    {
        preDelay,
        decay,
        hiDamp,
        mix
    };

    void setParameter (int index, float value) override;
};

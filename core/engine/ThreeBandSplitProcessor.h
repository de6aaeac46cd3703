#pragma once

#include "core/engine/BandSplitFilter.h"
#include "effects/VnFxProcessorBase.h"

/** Splits one channel into three bands whose sum has a flat magnitude.

    process() takes the input in channel 0 and leaves the low, mid and high band in channels 0, 1 and 2.
*/
class ThreeBandSplitProcessor final : public VnFxProcessorBase
{
public:
    ThreeBandSplitProcessor() { init(); }

    void init() override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void parameterChanged (int parameterIndex, float value) override;

    /** A block without signal comes out as exact silence and clears the filters. */
    void setSignalPresent (bool isPresent) noexcept { signalPresent = isPresent; }

private:
    void sampleRateChanged() override;
    void setMidHighCutoff (float cutoffHz) noexcept;
    void split (float* low, float* mid, float* high, int numSamples) noexcept;

    BandSplitFilter lowSplit { sampleRate }, highSplit { sampleRate };

    /** Gives the low band the phase shift that the other two get from highSplit. */
    BandSplitFilter lowCompensation { sampleRate };

    bool signalPresent = true;
};

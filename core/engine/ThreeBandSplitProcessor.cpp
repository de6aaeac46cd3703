/*
 * Splits the input at the low/mid cutoff, then splits the upper part again at the mid/high cutoff.
 * The lower part runs through a third filter at that second cutoff, whose two halves are added up
 * again. A block without signal skips all this, clears the filters and writes zeros.
 */
#include "core/engine/ThreeBandSplitProcessor.h"

#include "core/parameters/ParameterIndex.h"
#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

void ThreeBandSplitProcessor::init()
{
    lowSplit.setCutoff (150.0f);
    setMidHighCutoff (2000.0f);
}

void ThreeBandSplitProcessor::sampleRateChanged()
{
    setSampleRateOf (sampleRate, lowSplit, highSplit, lowCompensation);
}

// The two filters must share a cutoff, or the low band's phase shift would no longer match that of
// the other bands.
void ThreeBandSplitProcessor::setMidHighCutoff (float cutoffHz) noexcept
{
    highSplit.setCutoff (cutoffHz);
    lowCompensation.setCutoff (cutoffHz);
}

void ThreeBandSplitProcessor::parameterChanged (int parameterIndex, float value)
{
    if (parameterIndex == ParameterIndex::lowMidFreq)
        lowSplit.setCutoff (mapToLowMidHz (value));
    else if (parameterIndex == ParameterIndex::midHighFreq)
        setMidHighCutoff (mapToMidHighHz (value));
}

void ThreeBandSplitProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    auto* const* bands = buffer.getArrayOfWritePointers();

    if (signalPresent)
        return split (bands[0], bands[1], bands[2], numSamples);

    // Without the reset, the rest of the old signal would sound when signal returns.
    for (auto* filter : { &lowSplit, &highSplit, &lowCompensation })
        filter->reset();

    for (int band = 0; band < numBands; ++band)
        std::fill_n (bands[band], numSamples, 0.0f);
}

void ThreeBandSplitProcessor::split (float* low, float* mid, float* high, int numSamples) noexcept
{
    LocalCopy lowMid { lowSplit.advance() };
    LocalCopy midHigh { highSplit.advance() };
    LocalCopy compensation { lowCompensation.advance() };

    // The three sections share one loop, so that their recursions overlap in the processor.
    for (int i = 0; i < numSamples; ++i)
    {
        // low[i] is still the input here. It is overwritten below, so it has to be read first.
        const auto halves = lowMid.process (low[i]);
        const auto upper = midHigh.process (halves.high);
        const auto lower = compensation.process (halves.low);

        // Adding the halves restores the whole low band, now with the phase shift of a split.
        low[i] = lower.low + lower.high;
        mid[i] = upper.low;
        high[i] = upper.high;
    }
}

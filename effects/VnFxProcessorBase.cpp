#include "effects/VnFxProcessorBase.h"

void VnFxProcessorBase::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    // Some hosts prepare with a rate of 0 while they have no audio device.
    const auto rateChanges = newSampleRate > 0.0 && (double) sampleRate != newSampleRate;
    const auto rate = rateChanges ? (float) newSampleRate : sampleRate;

    if (rateChanges || ! isDelayMemoryLaidOut)
    {
        isDelayMemoryLaidOut = false;
        delayMemory.layOut (rate);
        isDelayMemoryLaidOut = true;
    }

    if (rateChanges)
    {
        // Until every DSP object has taken the new rate, each call hands it out again.
        const auto previousRate = std::exchange (sampleRate, rate);

        try
        {
            sampleRateChanged();
        }
        catch (...)
        {
            sampleRate = previousRate;
            throw;
        }
    }

    if (std::exchange (largestBlock, samplesPerBlock) != samplesPerBlock)
        growBuffers (samplesPerBlock);

    setRateAndBufferSizeDetails (sampleRate, samplesPerBlock);
}

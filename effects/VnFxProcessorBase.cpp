#include "effects/VnFxProcessorBase.h"

void VnFxProcessorBase::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    prepare ({ newSampleRate > 0.0 ? (float) newSampleRate : sampleRate, samplesPerBlock });
}

void VnFxProcessorBase::prepare (const Preparation& preparation)
{
    const auto rate = preparation.sampleRate;

    // What an effect wrote into a store that has been renewed is gone, so its lines start again as at a new rate.
    const auto storeLost = preparation.isDelayStoreRenewed && laidOutRate != 0.0f;

    if (rate != laidOutRate || preparation.isDelayStoreRenewed)
    {
        laidOutRate = 0.0f;
        delayMemory.layOut (rate);
        laidOutRate = rate;
    }

    if (rate != sampleRate || storeLost || ! isRateHandedOut)
    {
        sampleRate = rate;
        isRateHandedOut = false;
        sampleRateChanged();
        isRateHandedOut = true;
    }

    if (preparation.blockSize != largestBlock)
    {
        growBuffers (preparation.blockSize);
        largestBlock = preparation.blockSize;
    }

    setRateAndBufferSizeDetails (sampleRate, preparation.blockSize);
}

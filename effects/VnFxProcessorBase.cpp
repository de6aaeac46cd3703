#include "effects/VnFxProcessorBase.h"

void VnFxProcessorBase::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    // Some hosts prepare with a rate of 0 while they have no audio device.
    if (newSampleRate > 0.0 && (double) sampleRate != newSampleRate)
    {
        sampleRate = (float) newSampleRate;
        sampleRateChanged();
    }

    if (std::exchange (largestBlock, samplesPerBlock) != samplesPerBlock)
        growBuffers (samplesPerBlock);

    setRateAndBufferSizeDetails (sampleRate, samplesPerBlock);
}

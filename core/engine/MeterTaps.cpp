/*
 * Keeps block peaks in atomics that the audio thread writes and read() copies, with meterReading
 * holding off new measurements during the copy.
 */
#include "core/engine/MeterTaps.h"

#include "effects/dsp/BlockPeak.h"

bool MeterTaps::countBlock() noexcept
{
    constexpr int blocksPerMeasurement = 8;

    // A read ends the test before the countdown moves. The countdown starts at 0, so the first
    // block is measured, then every eighth.
    if (meterReading || --meterCountdown > 0)
        return false;

    meterCountdown = blocksPerMeasurement;
    return true;
}

void MeterTaps::measure (int tap, const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    constexpr float highestLevel = 2.0f;

    for (const auto channel : { 0, 1 })
        meterLevels[(size_t) (2 * tap + channel)] =
            std::min (highestLevel, blockPeak (buffer.getReadPointer (channel), numSamples));
}

void MeterTaps::silenceBands() noexcept
{
    std::fill_n (meterLevels.begin(), 2 * numBands, 0.0f);
}

MeterLevels MeterTaps::read() noexcept
{
    MeterLevels levels;
    meterReading = true;
    std::copy (meterLevels.begin(), meterLevels.end(), levels.begin());
    meterReading = false;
    return levels;
}

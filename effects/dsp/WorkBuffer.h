#pragma once

#include <array>
#include <vector>

/** Scratch space for one block. It holds 512 samples a channel from the start, and only ever grows, which zeroes it. */
template <std::size_t numChannels>
class WorkBuffer
{
public:
    WorkBuffer() { grow (512); }

    void grow (int numSamples)
    {
        for (auto& channel : channels)
            if ((int) channel.size() < numSamples)
                channel.assign ((std::size_t) numSamples, 0.0f);
    }

    float* operator[] (int channel) noexcept { return channels[(std::size_t) channel].data(); }

private:
    std::array<std::vector<float>, numChannels> channels;
};

#pragma once

#include <array>
#include <vector>

/** Scratch space for one block, with room for at least 512 samples a channel. */
template <std::size_t numChannels>
class WorkBuffer
{
public:
    WorkBuffer() { fillWithZeros (usualSize); }

    /** Above 512 samples this zeroes the buffer. It allocates only for more samples than it has ever held. */
    void grow (int numSamples)
    {
        if (numSamples > usualSize)
            fillWithZeros (numSamples);
    }

    float* operator[] (int channel) noexcept { return channels[(std::size_t) channel].data(); }

private:
    static constexpr int usualSize = 512;

    void fillWithZeros (int numSamples)
    {
        for (auto& channel : channels)
            channel.assign ((std::size_t) numSamples, 0.0f);
    }

    std::array<std::vector<float>, numChannels> channels;
};

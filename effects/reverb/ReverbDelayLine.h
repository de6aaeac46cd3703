#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/** A short delay of a fixed, whole number of samples. */
class ReverbDelayLine
{
public:
    explicit ReverbDelayLine (int numSamples) : length (std::max (1, numSamples)), ring ((std::size_t) length) {}

    void clear() noexcept { std::fill (ring.begin(), ring.end(), 0.0f); }

    /** Moves on by one sample. The slot returned holds the oldest sample and is to take the newest. */
    float& advance() noexcept
    {
        auto& slot = ring[(std::size_t) position];

        if (++position == length)
            position = 0;

        return slot;
    }

    float process (float x) noexcept { return std::exchange (advance(), x); }

private:
    int length;
    std::vector<float> ring;
    int position = 0;
};

#pragma once

/** Lets a delay time glide, sample by sample, half of the way to its target about every 80 ms. */
class DelayGlide
{
public:
    explicit DelayGlide (float sampleRate) noexcept { setSampleRate (sampleRate); }

    /** Starts again from 0 s. */
    void setSampleRate (float sampleRate) noexcept;

    /** Writes the time of each sample of a block. */
    void glideBuffer (float targetSeconds, float* seconds, int numSamples) noexcept;

private:
    float glideState = 0.0f;
    float glideCoefficient = 0.0f;
};

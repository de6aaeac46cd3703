/*
 * Scales mid and side by gains that follow one step of a ramp per block.
 */
#include "core/engine/StereoWidthControl.h"

void StereoWidthControl::setWidth (float x) noexcept
{
    // The formula gives 0.995 at 0.5, which would keep process() from its early return.
    widthRamp.setTargetValue (x == 0.5f ? neutral : 1.99f * x);
}

void StereoWidthControl::process (float* left, float* right, int numSamples) noexcept
{
    if (! widthRamp.isSmoothing() && widthRamp.getTargetValue() == neutral)
        return;

    const auto width = widthRamp.getNextValue();
    // Width 1 gives 0.5 for both gains and so the input itself; 1.99 gives 0.334 and 0.666.
    const auto midGain = 1.0f / std::max (2.0f, width + 1.0f);
    const auto sideGain = midGain * width;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto mid = (left[i] + right[i]) * midGain;
        const auto side = (left[i] - right[i]) * sideGain;
        left[i] = mid + side;
        right[i] = mid - side;
    }
}

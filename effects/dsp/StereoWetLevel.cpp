/*
 * Adds a wet stereo signal to the dry one in place: levelRamp gives a level for each block, and
 * wetRamp glides to it across the samples.
 */
#include "effects/dsp/StereoWetLevel.h"

void StereoWetLevel::reset() noexcept
{
    // Without the jump the next block would glide from the old level.
    wetRamp.jumpTo (halfLevel);
    setLevel (halfLevel);
}

void StereoWetLevel::addTo (float* left, float* right, const float* wetLeft, const float* wetRight, int numSamples,
                            float makeUpGain) noexcept
{
    wetRamp.rampTo (levelRamp.getNextValue(), numSamples,
                    [=] (int i, float level)
                    {
                        left[i] += wetLeft[i] * makeUpGain * level;
                        right[i] += wetRight[i] * makeUpGain * level;
                    });
}

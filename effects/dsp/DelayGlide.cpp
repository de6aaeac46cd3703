#include "effects/dsp/DelayGlide.h"

#include "effects/dsp/Approximations.h"

#include <algorithm>

void DelayGlide::setSampleRate (float sampleRate) noexcept
{
    constexpr float ln2 = 0.693147f;
    glideCoefficient = ln2 / std::max (1.0f, 0.08f * sampleRate);
    glideState = 0.0f;
}

void DelayGlide::glideBuffer (float targetSeconds, float* seconds, int numSamples) noexcept
{
    const auto stepFrom = [targetSeconds, coefficient = glideCoefficient] (float time)
    { return time + (targetSeconds - time) * coefficient; };

    auto state = glideState;

    // The glide comes to rest just short of its target, where a step is too small to change a float.
    if (stepFrom (state) == state)
    {
        std::fill_n (seconds, numSamples, state);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        seconds[i] = stepFrom (state);
        state = seconds[i] + antiDenormal;
    }

    glideState = state;
}

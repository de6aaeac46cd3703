/*
 * Averages the channels to mono, diffuses that, and lets the tank spread it into a stereo wet
 * signal. The dry samples stay untouched until the wet ones are added to them.
 */
#include "effects/reverb/VnReverbProcessor.h"

namespace
{
constexpr float makeUpGain = 1.2f;
}

void ReverbEngine::reset() noexcept
{
    inputStage.setPreDelay (0.3f);
    tank.setDecay (0.5f);
    tank.setDamping (0.5f);
    tank.clear();
    output.reset();
}

void ReverbEngine::process (float* left, float* right, int numSamples) noexcept
{
    auto* wetLeft = wetBuffer[0];
    auto* wetRight = wetBuffer[1];
    // Mono shares the left wet buffer. This works because the tank reads each input sample before
    // it writes that index.
    auto* mono = wetLeft;

    for (int i = 0; i < numSamples; ++i)
        mono[i] = 0.5f * (left[i] + right[i]);

    inputStage.process (mono, numSamples);
    tank.process (mono, wetLeft, wetRight, numSamples);
    output.addTo (left, right, wetLeft, wetRight, numSamples, makeUpGain);
}

void VnReverbProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case preDelay: engine->inputStage.setPreDelay (value); break;
        case decay: engine->tank.setDecay (value); break;
        case hiDamp: engine->tank.setDamping (value); break;
        case mix: engine->output.setLevel (value); break;
    }
}

/*
 * Prepares a mono block in place for the tank. The whole block goes through the pre-delay first,
 * then each sample passes the low-pass and the four all-passes in series, which blur it into a
 * dense burst.
 */
#include "effects/reverb/ReverbInputStage.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float lowPassHz = 8000.0f;

std::array<AllpassDelay, 4> makeDiffusers (float firstSampleRate, float sampleRate)
{
    // Scales a length given at the first rate so that it lasts as long at the new one: at twice
    // the rate, 142 samples become about 284.
    const auto lengthFor = [=] (float samplesAtFirstRate)
    { return (int) (sampleRate * (samplesAtFirstRate / firstSampleRate)); };

    return { { { lengthFor (142.0f), 0.75f },
               { lengthFor (107.0f), 0.75f },
               { lengthFor (379.0f), 0.625f },
               { lengthFor (277.0f), 0.625f } } };
}
} // namespace

ReverbInputStage::ReverbInputStage (float rate)
    : firstSampleRate (rate), preDelay (rate), inputLowPass (rate, lowPassHz), diffusers (makeDiffusers (rate, rate))
{
}

void ReverbInputStage::setSampleRate (float sampleRate)
{
    preDelay.setSampleRate (sampleRate);
    inputLowPass.setSampleRate (sampleRate);
    // Building new diffusers empties them and allocates their rings, so this does not belong on
    // the audio thread.
    diffusers = makeDiffusers (firstSampleRate, sampleRate);
}

void ReverbInputStage::setPreDelay (float x) noexcept
{
    preDelay.setTime (mapToLogRange (x, 0.001f, 0.5f));
}

void ReverbInputStage::process (float* samples, int numSamples) noexcept
{
    preDelay.process (samples, numSamples);
    LocalCopy filter { inputLowPass };

    for (int i = 0; i < numSamples; ++i)
    {
        auto x = filter.lowPass (samples[i]);

        for (auto& diffuser : diffusers)
            x = diffuser.process (x);

        samples[i] = x;
    }
}

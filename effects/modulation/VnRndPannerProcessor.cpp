#include "effects/modulation/VnRndPannerProcessor.h"

#include "effects/dsp/Approximations.h"

namespace
{
constexpr float centreGain = 0.707f;

/** Replaces the usual length once the sample rate has changed. Below 50 kHz it makes the gains jump. */
constexpr double shortPanRampSeconds = 0.00002;

/** The glide's time constant at full Smooth: it has gone 95 % of the way when the next position is drawn. */
constexpr float longestGlidePeriods = 1.0f / 3.0f;
} // namespace

RndPannerEngine::PanGain::PanGain (float rate) noexcept : ramp (rate, centreGain), gain (centreGain) {}

void RndPannerEngine::PanGain::setSampleRate (float rate) noexcept
{
    ramp.reset (rate, shortPanRampSeconds);
    gain = ramp.getTargetValue();
}

void RndPannerEngine::PanGain::process (const float* input, float* wet, int numSamples, double lag) noexcept
{
    const auto target = ramp.getNextValue();

    // A glide is drawn across the block; without one the whole block takes the ramp's value.
    BlockGainRamp glide { lag > 0.0 ? (float) gain : target };
    gain = target + (gain - target) * lag;
    glide.rampTo ((float) gain, numSamples, [=] (int i, float level) { wet[i] = input[i] * level; });
}

RndPannerEngine::RndPannerEngine (float rate)
    : mix (rate, 0.0f, 1.0f), sampleRate (rate), leftGain (rate), rightGain (rate)
{
    setRate (0.5f);
}

void RndPannerEngine::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, leftGain, rightGain);
}

void RndPannerEngine::reset() noexcept
{
    phase = 0.0f;
    setRate (0.5f);
    setRange (0.5f);
    setSmooth (0.0f);
    mix.reset (0.5f, 1.0f);
    mix.setGain (mapToGain (0.5f));
}

void RndPannerEngine::drawPosition() noexcept
{
    const auto position = juce::jlimit (0.0f, 1.0f, (random.nextFloat() - 0.5f) * range + 0.5f);
    leftGain.setTarget (fastSqrt (1.0f - position));
    rightGain.setTarget (fastSqrt (position));
}

void RndPannerEngine::process (float* left, float* right, int numSamples) noexcept
{
    const auto blockPeriods = (float) numSamples * (rateHz / sampleRate);
    phase += blockPeriods;

    if (phase >= 1.0f)
    {
        drawPosition();
        phase -= std::floor (phase);
    }

    const auto glidePeriods = smooth * longestGlidePeriods;
    const auto lag = glidePeriods > 0.0f ? std::exp ((double) (-blockPeriods / glidePeriods)) : 0.0;

    leftGain.process (left, wetBuffer[0], numSamples, lag);
    rightGain.process (right, wetBuffer[1], numSamples, lag);
    mix.apply (left, right, wetBuffer[0], wetBuffer[1], numSamples);
}

void VnRndPannerProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: engine->setRate (value); break;
        case range: engine->setRange (value); break;
        case smooth: engine->setSmooth (value); break;
        case gain: engine->mix.setGain (mapToGain (value)); break;
        case mix: engine->mix.setMix (value); break;
    }
}

#include "effects/modulation/VnChorusProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float baseDelaySeconds = 0.007f;
constexpr float sweepSeconds = 0.015f;
constexpr double lineSeconds = 0.1;
constexpr double modRampSeconds = 0.01;
constexpr float defaultDepth = 0.5f;
constexpr float makeUpGain = 1.3f;
} // namespace

ChorusEngine::ChorusEngine (float rate)
    : mix (rate, 0.707f, 0.707f),
      sampleRate (rate),
      feedbackRamp (rate, 0.0f),
      modRamp (rate, defaultDepth, modRampSeconds),
      inputLowPass (rate, 8000.0f),
      feedbackHighPass (rate, 60.0f),
      delayLine (rate, lineSeconds)
{
    modRamp.jumpToTarget();
}

void ChorusEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, feedbackRamp, modRamp, inputLowPass, feedbackHighPass, delayLine);
}

void ChorusEngine::reset() noexcept
{
    delayLine.clear();
    allpassTap.reset();
    modRamp.setCurrentAndTargetValue (defaultDepth);
    setFeedback (0.0f);
    mix.reset (0.5f, 0.707f);
}

void ChorusEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto baseDelaySamples = baseDelaySeconds * sampleRate;
    const auto sweepSamples = sweepSeconds * sampleRate;
    auto* wet = wetBuffer[0];

    DelayLine::Head line { delayLine };
    LocalCopy tap { allpassTap };
    LocalCopy inputFilter { inputLowPass };
    LocalCopy feedbackFilter { feedbackHighPass };

    for (int i = 0; i < numSamples; ++i)
    {
        // Advanced every sample: a step in the depth would be a jump of the read position, and so a click.
        const auto depth = modRamp.getNextValue();
        const auto t = tri (phases[i]);

        wet[i] = tap.read (line, baseDelaySamples + sweepSamples * (depth * t * t));
        line.write (feedbackFilter.highPass (feedback * wet[i]) + inputFilter.lowPass (samples[i]));
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

void VnChorusProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: lfo.setRate (value); break;
        case mod: forEachEngine ([=] (auto& engine) { engine.setMod (value); }); break;
        case feedback: forEachEngine ([=] (auto& engine) { engine.setFeedback (value); }); break;
        case gain: forEachEngine ([=] (auto& engine) { engine.mix.setGain (mapToGain (value)); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.mix.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

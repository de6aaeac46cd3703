/*
 * Cuts the input into segments, plays them backwards and sends them into a feedback delay whose
 * time follows the segment length. For each block the engine first checks the dry input for
 * silence, then runs the loop into the wet buffer, and finally mixes that buffer into the samples.
 * Both channels share the settings except for the offset, which stretches the time on the right
 * only.
 */
#include "effects/delay/VnReverseDelayProcessor.h"

#include "effects/delay/FeedbackCeiling.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
float mapToSegmentSeconds (float x) noexcept
{
    // A curve value of 0 gives 0.05 s and a value of 1 gives 1 s, so a segment never shrinks to
    // nothing at the low end of the knob.
    return expCurve (x) * 0.95f + 0.05f;
}

constexpr DelayTime::Character timing {
    /* firstTimeKnob */ 0.5f,         /* timeRampSeconds */ 0.0001, /* dipDepth */ 0.83f,
    /* firstDipRampSeconds */ 0.0006, /* dipRampSeconds */ 0.0006,  mapToSegmentSeconds
};
constexpr double offsetRampSeconds = 0.0008;
constexpr float longestStretch = 0.100000024f; // 1.1f - 1.0f: Offset makes the time up to a tenth longer
constexpr float timeSmootherHz = 0.3f;
constexpr float shortestSeconds = 0.003f;
constexpr double lineSeconds = SegmentReverser::longestSeconds + DelayLine::spareSeconds;
constexpr float highPassHz = 40.0f;
constexpr float faintestEcho = 1.0e-7f;
constexpr float makeUpGain = 1.3f;
} // namespace

ReverseDelayEngine::ReverseDelayEngine (float rate, DelayMemory& memory)
    : time (rate, timing),
      output (rate),
      sampleRate (rate),
      offsetRamp (rate, 1.0f, offsetRampSeconds),
      feedbackRamp (rate, 0.5f),
      timeSmoother (rate, timeSmootherHz),
      reverser (rate, memory),
      delayLine (memory, lineSeconds),
      highPass (rate, highPassHz)
{
}

void ReverseDelayEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, time, output, offsetRamp, feedbackRamp, timeSmoother, reverser, delayLine, highPass);
}

void ReverseDelayEngine::reset() noexcept
{
    reverser.clear();
    delayLine.clear();
    allpassTap.reset();
    time.reset();
    output.reset();
    setFeedback (0.5f);
}

void ReverseDelayEngine::setOffset (float x) noexcept
{
    // The cube leaves fine control at the low end: an x of 0.5 stretches the time by 1.25 percent,
    // an x of 1 by 10 percent.
    offsetRamp.setTargetValue (1.0f + longestStretch * (x * x * x));
    time.dipFeedback (timing.dipDepth);
}

void ReverseDelayEngine::process (float* samples, int numSamples) noexcept
{
    auto* wet = wetBuffer[0];

    // Has to look at the samples before the output adds echoes to the same buffer.
    reverser.watchForSilence (juce::FloatVectorOperations::findMaximum (samples, numSamples), numSamples);
    runFeedbackLoop (samples, wet, numSamples);
    output.addIfAudible (samples, wet, numSamples, makeUpGain, faintestEcho);
}

void ReverseDelayEngine::runFeedbackLoop (const float* input, float* wet, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto dip = time.getNextFeedbackDip();
    // The stretch is applied ahead of the smoother, so a change of offset glides just as a change
    // of time does.
    const auto targetSeconds = time.getNextSeconds() * offsetRamp.getNextValue();

    DelayLine::Head line { delayLine };
    LocalCopy tap { allpassTap };
    LocalCopy smoother { timeSmoother };
    LocalCopy outputFilter { highPass };

    for (int i = 0; i < numSamples; ++i)
    {
        // The limits come after the smoother, so they also hold for values on the way to the
        // target. The upper one matches the length of the line.
        const auto seconds =
            juce::jlimit (shortestSeconds, SegmentReverser::longestSeconds, smoother.lowPass (targetSeconds));
        const auto delaySamples = sampleRate * seconds;

        // Segments are whole samples long, but the tap keeps the fraction: 3 ms at 44.1 kHz gives
        // a segment of 132 samples and a delay of 132.3.
        const auto grain = reverser.process (input[i], std::max (1, (int) delaySamples));
        const auto echo = tap.read (line, delaySamples);
        line.write (grain + limitEchoFeedback (feedback * echo * dip));
        // The high-pass touches the wet signal alone; inside the loop it would thin out every
        // repeat a little more.
        wet[i] = outputFilter.highPass (echo);
    }
}

void VnReverseDelayProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case time: forEachEngine ([=] (auto& engine) { engine.time.setTimeKnob (value); }); break;
        case feedback: forEachEngine ([=] (auto& engine) { engine.setFeedback (value); }); break;
        case hiDamp: forEachEngine ([=] (auto& engine) { engine.output.setDamping (value); }); break;
        // The left engine's ramp was put at its target of 1 when the processor was built, and no
        // control moves it from there.
        case offset: engineRight->setOffset (value); break;
        case level: forEachEngine ([=] (auto& engine) { engine.output.setLevel (value); }); break;
        case sync: forEachEngine ([=] (auto& engine) { engine.time.setSync (isOn (value)); }); break;
    }
}

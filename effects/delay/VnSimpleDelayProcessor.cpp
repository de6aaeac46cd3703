#include "effects/delay/VnSimpleDelayProcessor.h"

#include "effects/delay/EchoFeedback.h"
#include "effects/delay/HostTempo.h"
#include "effects/dsp/BlockPeak.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr DelayTime::Character timing { /* firstTimeKnob */ 0.5f, /* timeRampSeconds */ 0.0001,
                                        /* dipDepth */ 0.83f, /* dipRampSeconds */ 0.0006 };
constexpr double lineSeconds = 5.0;
constexpr float makeUpGain = 1.2f;
} // namespace

SimpleDelayEngine::SimpleDelayEngine (float rate)
    : time (rate, timing),
      damping (rate),
      output (rate),
      sampleRate (rate),
      feedbackRamp (rate, 0.5f),
      glide (rate),
      delayLine (rate, lineSeconds)
{
}

void SimpleDelayEngine::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, time, damping, output, feedbackRamp, glide, delayLine);
    allpassTap.reset();
}

void SimpleDelayEngine::growBuffers (int numSamples)
{
    glideSamples.grow (numSamples);
    wetBuffer.grow (numSamples);
}

void SimpleDelayEngine::reset() noexcept
{
    delayLine.clear();
    time.reset();
    output.reset();
    damping.setAmount (0.0f);
    setFeedback (0.5f);
}

void SimpleDelayEngine::setFeedback (float x) noexcept
{
    feedbackRamp.setTargetValue (mapToEchoFeedback (x));
}

void SimpleDelayEngine::process (float* samples, int numSamples) noexcept
{
    auto* wet = wetBuffer[0];
    runFeedbackLoop (samples, wet, numSamples);

    if (blockPeak (wet, numSamples) > silenceThreshold)
    {
        damping.process (wet, numSamples);
        output.addTo (samples, wet, numSamples, makeUpGain);
    }
    else
    {
        damping.skipBlock();
        output.skipBlock();
    }
}

void SimpleDelayEngine::runFeedbackLoop (const float* input, float* wet, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto dip = time.getNextFeedbackDip();
    auto* seconds = glideSamples[0];
    glide.glideBuffer (time.getNextSeconds(), seconds, numSamples);

    DelayLine::Head line { delayLine };
    LocalCopy tap { allpassTap };
    LocalCopy blocker { dcBlocker };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto echo = tap.read (line, sampleRate * seconds[i]);
        line.write (blocker.process (feedback * echo * dip) + input[i]);
        wet[i] = echo;
    }
}

void VnSimpleDelayProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [&] (SimpleDelayEngine& engine)
        {
            const auto isLeft = &engine == engineLeft.get();

            switch (index)
            {
                case time: engine.time.setTimeKnob (value); break;
                case feedback: engine.setFeedback (value); break;
                case hiDamp: engine.damping.setAmount (value); break;
                case pan: engine.output.setPanGain (fastSqrt (isLeft ? 1.0f - value : value)); break;
                case level: engine.output.setLevel (value); break;
                case sync: engine.time.setSync (isOn (value)); break;
            }
        });
}

void VnSimpleDelayProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    forEachEngine ([bpm = getHostTempo (*this)] (SimpleDelayEngine& engine) { engine.time.setTempo (bpm); });
    processEngines (buffer, numSamples);
}

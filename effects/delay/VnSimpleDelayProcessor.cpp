/*
 * Gives each channel an echo loop of its own and mixes what comes out of it back into the samples.
 * Time, feedback and dip are fetched once per block, so they hold still within it. Settings go to
 * both engines alike, except that the pan also needs to know which side an engine plays.
 */
#include "effects/delay/VnSimpleDelayProcessor.h"

namespace
{
constexpr DelayTime::Character timing { /* firstTimeKnob */ 0.5f, /* timeRampSeconds */ 0.0001, /* dipDepth */ 0.83f,
                                        /* firstDipRampSeconds */ 0.0006, /* dipRampSeconds */ 0.0006 };
constexpr double lineSeconds = DelayTime::longestSeconds + DelayLine::spareSeconds;
constexpr float makeUpGain = 1.2f;
} // namespace

SimpleDelayEngine::SimpleDelayEngine (float rate, DelayMemory& memory)
    : time (rate, timing), output (rate), feedbackRamp (rate, 0.5f), loop (rate, memory, lineSeconds)
{
}

void SimpleDelayEngine::setSampleRate (float sampleRate)
{
    setSampleRateOf (sampleRate, time, output, feedbackRamp, loop);
    // The all-pass tap remembers earlier samples, which belong to the old rate.
    loop.resetTap();
}

void SimpleDelayEngine::growBuffers (int numSamples)
{
    loop.growBuffers (numSamples);
    wetBuffer.grow (numSamples);
}

void SimpleDelayEngine::reset() noexcept
{
    loop.clearLine();
    time.reset();
    output.reset();
    setFeedback (0.5f);
}

void SimpleDelayEngine::process (float* samples, int numSamples) noexcept
{
    auto* wet = wetBuffer[0];

    loop.process (samples, wet, numSamples, time.getNextSeconds(), feedbackRamp.getNextValue(),
                  time.getNextFeedbackDip());

    // The loop has already run at this point, so the line keeps taking in input even when the echo
    // is too faint to be added.
    output.addIfAudible (samples, wet, numSamples, makeUpGain, silenceThreshold);
}

void VnSimpleDelayProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [&] (SimpleDelayEngine& engine)
        {
            switch (index)
            {
                case time: engine.time.setTimeKnob (value); break;
                case feedback: engine.setFeedback (value); break;
                case hiDamp: engine.output.setDamping (value); break;
                case pan: engine.output.setPan (value, isLeft (engine)); break;
                case level: engine.output.setLevel (value); break;
                case sync: engine.time.setSync (isOn (value)); break;
            }
        });
}

/*
 * Runs one echo loop per channel, with a delay time that the loudness of the input pushes up or
 * down. The processor measures a single peak over the whole buffer, hands it to both engines, and
 * only then lets the base class run them. Each engine turns that peak into one time per block,
 * sends its samples through the loop into a wet buffer and mixes the result back into the samples.
 */
#include "effects/delay/VnEnvDelayProcessor.h"

#include "effects/dsp/BlockPeak.h"

namespace
{
constexpr DelayTime::Character timing { /* firstTimeKnob */ 0.499f, /* timeRampSeconds */ 0.0004, /* dipDepth */ 0.77f,
                                        /* firstDipRampSeconds */ 0.0004, /* dipRampSeconds */ 0.0004 };
constexpr float shortestSeconds = 0.03f, longestSeconds = 0.99f;
constexpr double lineSeconds = longestSeconds + DelayLine::spareSeconds;
constexpr float makeUpGain = 1.2f;
} // namespace

EnvDelayEngine::EnvDelayEngine (float rate, DelayMemory& memory)
    : time (rate, timing), output (rate), feedbackRamp (rate, 0.5f), loop (rate, memory, lineSeconds)
{
}

void EnvDelayEngine::setSampleRate (float sampleRate)
{
    setSampleRateOf (sampleRate, time, output, feedbackRamp, loop);
}

void EnvDelayEngine::growBuffers (int numSamples)
{
    loop.growBuffers (numSamples);
    wetBuffer.grow (numSamples);
}

void EnvDelayEngine::reset() noexcept
{
    loop.clearLine();
    time.reset();
    output.reset();
    // The input peak is left alone, since the processor stores a new one before the engines run.
    setFeedback (0.5f);
    setEnvAmount (0.0f);
    setInverted (false);
}

void EnvDelayEngine::process (float* samples, int numSamples) noexcept
{
    // With an amount of 0.5 after its curve, a peak of 0.4 and a knob time of 0.3 s, this gives
    // 0.5 s, or 0.1 s when inverted. The limits keep loud blocks within the length the line was
    // made for.
    const auto seconds =
        juce::jlimit (shortestSeconds, longestSeconds, envAmount * inputPeak * direction + time.getNextSeconds());
    auto* wet = wetBuffer[0];

    loop.process (samples, wet, numSamples, seconds, feedbackRamp.getNextValue(), time.getNextFeedbackDip());
    output.addTo (samples, wet, numSamples, makeUpGain);
}

void VnEnvDelayProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [&] (EnvDelayEngine& engine)
        {
            switch (index)
            {
                case time: engine.time.setTimeKnob (value); break;
                case env: engine.setEnvAmount (value); break;
                case feedback: engine.setFeedback (value); break;
                case pan: engine.output.setPan (value, isLeft (engine)); break;
                case level: engine.output.setLevel (value); break;
                case sync: engine.time.setSync (isOn (value)); break;
                case invert: engine.setInverted (isOn (value)); break;
            }
        });
}

void VnEnvDelayProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    // The peak has to be taken first, because the engines write their echoes into this same
    // buffer.
    forEachEngine ([peak = blockPeak (buffer, numSamples)] (auto& engine) { engine.setInputPeak (peak); });
    DelayProcessor::process (buffer, midi, numSamples);
}

/*
 * Runs two echo loops side by side and writes each one's echo into the other's line, so that a
 * repeat changes sides on every pass. The left loop uses the plain time and the right one the time
 * multiplied by the offset, while both share one feedback gain and one dip. The echoes land in the
 * wet buffer, go through the band-pass if it is on, and are added to the input last. Because the
 * filter sits behind the loops, it does not narrow the repeats further with each pass.
 */
#include "effects/delay/VnPingPongDelayProcessor.h"

namespace
{
constexpr DelayTime::Character timing { /* firstTimeKnob */ 0.499f, /* timeRampSeconds */ 0.0004, /* dipDepth */ 0.77f,
                                        /* firstDipRampSeconds */ 0.00045, /* dipRampSeconds */ 0.0004 };
constexpr float offsetDipDepth = 0.7f;
constexpr float longestOffset = 1.89f + 0.1f; // how much later than the left the right echo comes, at most
constexpr double leftLineSeconds = DelayTime::longestSeconds + DelayLine::spareSeconds;
// At full offset the right time is 1.99 times the left, so this line has to be longer by the same
// factor for the longest time to fit.
constexpr double rightLineSeconds = DelayTime::longestSeconds * longestOffset + DelayLine::spareSeconds;
constexpr float bandPassGain = 1.2f;
constexpr float makeUpGain = 1.2f;

float mapToBandPassHz (float x) noexcept
{
    return mapToLogRange (x, 300.0f, 5000.0f);
}

StateVariableFilter makeBandPass (float sampleRate) noexcept
{
    // The resonance is set here because StereoEchoFilter copies this filter to both sides and
    // afterwards changes only the sample rate and the cutoff.
    StateVariableFilter filter { sampleRate };
    filter.setResonance (0.5f);
    return filter;
}
} // namespace

PingPongDelayEngine::PingPongDelayEngine (float rate, DelayMemory& memory)
    : time (rate, timing),
      output (rate),
      offsetRamp (rate, 0.5f),
      feedbackRamp (rate, 0.5f),
      loopLeft (rate, memory, leftLineSeconds),
      loopRight (rate, memory, rightLineSeconds),
      bandPass (rate, makeBandPass (rate), mapToBandPassHz (0.5f))
{
}

void PingPongDelayEngine::setSampleRate (float sampleRate)
{
    setSampleRateOf (sampleRate, time, output, offsetRamp, feedbackRamp, loopLeft, loopRight, bandPass);
}

void PingPongDelayEngine::growBuffers (int numSamples)
{
    loopLeft.growBuffers (numSamples);
    loopRight.growBuffers (numSamples);
    wetBuffer.grow (numSamples);
}

void PingPongDelayEngine::reset() noexcept
{
    for (auto* loop : { &loopLeft, &loopRight })
    {
        loop->clearLine();
        loop->resetTap();
    }

    time.reset();
    output.reset();
    setFeedback (0.5f);
    setOffset (0.5f);
    setBandPass (0.5f);
    setBandPassOn (false);
}

void PingPongDelayEngine::setOffset (float x) noexcept
{
    // The middle position gives 1.045, a right echo slightly later than the left; the two times
    // meet at an x of about 0.476.
    offsetRamp.setTargetValue (1.89f * x + 0.1f);
    time.dipFeedback (offsetDipDepth);
}

void PingPongDelayEngine::setBandPass (float x) noexcept
{
    bandPass.setTargetCutoff (mapToBandPassHz (x));
}

void PingPongDelayEngine::process (float* left, float* right, int numSamples) noexcept
{
    runCrossedLoops (left, right, numSamples);
    // Runs even while the filter is off, so that the cutoff keeps following its knob and does not
    // start from an old value when the filter comes on.
    bandPass.advance();

    // The switch is read once per block. While it is off the states are cleared each time, so that
    // the filter later starts without remains of earlier audio.
    if (bandPassOn)
        applyBandPass (numSamples);
    else
        bandPass.reset();

    output.addTo (left, right, wetBuffer[0], wetBuffer[1], numSamples, makeUpGain);
}

void PingPongDelayEngine::runCrossedLoops (const float* left, const float* right, int numSamples) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    const auto dip = time.getNextFeedbackDip();
    const auto seconds = time.getNextSeconds();
    auto* wetLeft = wetBuffer[0];
    auto* wetRight = wetBuffer[1];

    EchoLoop<AllpassTap>::Block ping { loopLeft, seconds, numSamples };
    // The ratio moves one step per block: with 0.4 s on the left, a ratio of 1.5 reads the right
    // line at 0.6 s.
    EchoLoop<AllpassTap>::Block pong { loopRight, offsetRamp.getNextValue() * seconds, numSamples };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto echoLeft = ping.read (i);
        const auto echoRight = pong.read (i);

        // Each echo passes through feedBack of the loop it was read from and is then written into
        // the opposite line. Both reads come first, so neither side sees what the other writes for
        // this sample.
        ping.write (left[i] + pong.feedBack (feedback * echoRight * dip));
        pong.write (right[i] + ping.feedBack (feedback * echoLeft * dip));

        wetLeft[i] = echoLeft;
        wetRight[i] = echoRight;
    }
}

void PingPongDelayEngine::applyBandPass (int numSamples) noexcept
{
    auto* wetLeft = wetBuffer[0];
    auto* wetRight = wetBuffer[1];

    LocalCopy filterLeft { bandPass.left };
    LocalCopy filterRight { bandPass.right };

    for (int i = 0; i < numSamples; ++i)
    {
        // This gain comes on top of the make-up gain that process hands to the output.
        wetLeft[i] = filterLeft.processBandPass (wetLeft[i]) * bandPassGain;
        wetRight[i] = filterRight.processBandPass (wetRight[i]) * bandPassGain;
    }
}

void VnPingPongDelayProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case time: engine->time.setTimeKnob (value); break;
        case offset: engine->setOffset (value); break;
        case feedback: engine->setFeedback (value); break;
        case bandPass: engine->setBandPass (value); break;
        case level: engine->output.setLevel (value); break;
        case sync: engine->time.setSync (isOn (value)); break;
        case bandPassOn: engine->setBandPassOn (isOn (value)); break;
    }
}

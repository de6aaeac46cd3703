/*
 * Compresses each channel on its own: a peak detector follows the samples, a power curve turns its
 * level into a target gain, and the smoothed gain is applied together with the make-up gain. The
 * setters only store values, and process() derives the curve and coefficients before its sample
 * loop. The detector and the gain carry over from block to block in envelope and gainState.
 */
#include "effects/dynamics/VnCompressorProcessor.h"

#include "effects/dsp/ControlMaps.h"

namespace
{
constexpr float gainRangeDb = 16.0f;
// Keeps the detector level at 1e-9 or more in silence, clear of denormal numbers.
constexpr float detectorFloor = 1.0e-9f;

/** The one-pole coefficient that leaves 1 % of a step after the time given. */
float coefficientFor (float seconds, float sampleRate) noexcept
{
    return (float) std::exp ((double) (-4.605f / (seconds * sampleRate)));
}
} // namespace

CompressorEngine::CompressorEngine (float rate) : sampleRate (rate), outputGain (rate, 1.0f) {}

void CompressorEngine::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    outputGain.setSampleRate (sampleRate);
    knobs.announceChange();
}

void CompressorEngine::reset() noexcept
{
    gainState = 1.0f;
    setThreshold (1.0f);
    setRatio (0.0f);
    setAttack (0.3f);
    setRelease (0.3f);
    setGain (0.0f);
}

void CompressorEngine::setThreshold (float x) noexcept
{
    knobs.set (Knob::threshold, x);
}

void CompressorEngine::setRatio (float x) noexcept
{
    knobs.set (Knob::ratio, x);
}

void CompressorEngine::setAttack (float x) noexcept
{
    knobs.set (Knob::attack, x);
}

void CompressorEngine::setRelease (float x) noexcept
{
    knobs.set (Knob::release, x);
}

void CompressorEngine::setGain (float x) noexcept
{
    // Bypasses the knobs because no coefficient depends on it.
    outputGain.setTargetValue (mapToGain (x, gainRangeDb));
}

void CompressorEngine::derive (const Knobs::Values& knob) noexcept
{
    // From 1:1 through 2.66:1 at the centre to 56:1.
    const auto ratio = (float) (1.0 / (1.0 - std::log (1.0 + 92.0 * expCurve (knob[Knob::ratio])) / std::log (101.0)));
    threshold = mapToThreshold (knob[Knob::threshold]);
    // Together these two give a gain of (level / threshold) ^ (1 / ratio - 1). With ratio 2,
    // threshold 0.25 and level 1, the exponent is -0.5, the factor 0.5 and the gain 0.5: 12 dB
    // over the threshold become 6.
    slopeExponent = 1.0f / ratio - 1.0f;
    thresholdFactor = (float) std::pow ((double) threshold, (double) (1.0f - 1.0f / ratio));

    const auto attackSeconds = mapToLogRange (knob[Knob::attack], 0.3f, 100.0f) * 0.001f;
    const auto releaseSeconds = mapToLogRange (knob[Knob::release], 5.0f, 1000.0f) * 0.001f;
    attackCoefficient = coefficientFor (attackSeconds, sampleRate);
    releaseCoefficient = coefficientFor (releaseSeconds, sampleRate);
    detectorReleaseCoefficient = coefficientFor (0.25f * releaseSeconds, sampleRate);
}

void CompressorEngine::process (float* samples, int numSamples) noexcept
{
    knobs.deriveIfChanged ([this] (const Knobs::Values& knob) { derive (knob); });
    const auto makeUpGain = outputGain.getNextValue();
    // Locals spare a load and a store of the members at every sample; both must be written back
    // after the loop.
    auto level = envelope;
    auto gain = gainState;

    // Picked by index: the gain changes direction too often for a branch to be predicted.
    const float smoothing[] { releaseCoefficient, attackCoefficient };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto magnitude = std::abs (samples[i]) + detectorFloor;
        // A louder sample is taken at once, since the second term then lies below magnitude;
        // otherwise the level falls towards it.
        level = std::max (magnitude, magnitude + (level - magnitude) * detectorReleaseCoefficient);

        const auto target = level > threshold ? std::pow (level, slopeExponent) * thresholdFactor : 1.0f;
        // A gain above the target picks the attack entry: from 1 towards 0.5 with a coefficient of
        // 0.9, the gain reaches 0.95.
        gain = target + (gain - target) * smoothing[gain > target];
        samples[i] = gain * samples[i] * makeUpGain;
    }

    envelope = level;
    gainState = gain;
}

void VnCompressorProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [=] (CompressorEngine& engine)
        {
            switch (index)
            {
                case threshold: engine.setThreshold (value); break;
                case ratio: engine.setRatio (value); break;
                case attack: engine.setAttack (value); break;
                case release: engine.setRelease (value); break;
                case gain: engine.setGain (value); break;
            }
        });
}

void VnCompressorProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    processEngines (buffer, numSamples);
}

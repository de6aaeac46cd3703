/*
 * Bends each channel along a sine-like curve after a variable rectifier, then low-passes, mixes
 * and scales it. One peak over both channels decides whether the engines process a block or pass
 * it through. The drive sets the angle that a full-scale sample reaches: past a quarter turn the
 * curve falls again, which is the fold.
 */
#include "effects/distortion/VnOverDriveProcessor.h"

#include "effects/distortion/Rounding.h"
#include "effects/dsp/BlockPeak.h"
#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
using Angle = juce::MathConstants<float>;

constexpr float activityThreshold = 1.0e-7f;

/** Two parabolas that pass for a sine from -pi to pi. */
float parabolicSine (float angle) noexcept
{
    // Gives 1 at pi/2 and is back at 0 at pi. Beyond that it runs away, to -8 at two pi, so angles
    // must be wrapped first.
    return 1.2732395f * angle - 0.40528473f * angle * std::abs (angle);
}

float wrapAngle (float angle) noexcept
{
    // An angle of 5 is 0.8 of a turn, which rounds to one, and comes out as 5 - 6.283 = -1.283.
    const auto wrapped = angle - Angle::twoPi * roundHalfAwayFromZero (angle / Angle::twoPi);

    // The floats around a huge angle lie more than a turn apart.
    return std::min (Angle::pi, std::max (-Angle::pi, wrapped));
}
} // namespace

OverDriveEngine::OverDriveEngine (float sampleRate)
    : mix (sampleRate, 0.0f, 1.0f),
      rectify (sampleRate, 0.0f),
      drive (sampleRate, 1.0f),
      volume (sampleRate, 1.0f),
      toneFilter (sampleRate, mapToToneCutoff (0.0f))
{
}

void OverDriveEngine::setSampleRate (float sampleRate) noexcept
{
    setSampleRateOf (sampleRate, mix, rectify, drive, volume, toneFilter);
}

void OverDriveEngine::reset() noexcept
{
    setRectify (0.0f);
    setDrive (0.0f);
    setTone (0.0f);
    mix.reset (1.0f, 1.0f);
}

void OverDriveEngine::setRectify (float x) noexcept
{
    rectify.setTargetValue (expCurve (x));
}

void OverDriveEngine::setDrive (float x) noexcept
{
    drive.setTargetValue (1.0f + 39.0f * expCurve (x));
}

void OverDriveEngine::setTone (float x) noexcept
{
    toneFilter.setTargetCutoff (mapToToneCutoff (x));
}

void OverDriveEngine::process (float* samples, int numSamples, bool isActive) noexcept
{
    const auto blend = rectify.getNextValue();
    // The drive targets run from 1 to 40, so a full-scale sample reaches from 0.314 to two whole
    // turns. At 0.314 the curve gives 0.36, and the normalising gain is about 2.8.
    const auto fullScaleAngle = drive.getNextValue() * Angle::pi * 0.1f;
    const auto outputGain = volume.getNextValue();
    toneFilter.advance();

    if (! isActive)
    {
        // Drops the filter's old state, so that it does not sound when the signal returns.
        toneFilter.filter.reset();
        mix.skipBlock();
        return;
    }

    // At a low drive a full-scale input falls short of the top of the curve.
    const auto normalisingGain = 1.0f / parabolicSine (juce::jlimit (0.01f, Angle::halfPi, fullScaleAngle));

    LocalCopy tone { toneFilter.filter };
    auto* wet = work[0];

    for (int i = 0; i < numSamples; ++i)
    {
        // At a blend of 0.5 negative samples cancel to 0; at 1 they turn positive.
        const auto rectified = (1.0f - blend) * samples[i] + blend * std::abs (samples[i]);
        wet[i] = tone.lowPass (parabolicSine (wrapAngle (rectified * fullScaleAngle)) * normalisingGain);
    }

    mix.apply (samples, wet, numSamples);
    // Comes after the mix, so that the volume scales dry and wet alike.
    juce::FloatVectorOperations::multiply (samples, outputGain, numSamples);
}

void VnOverDriveProcessor::setParameter (int index, float value)
{
    forEachEngine (
        [=] (OverDriveEngine& engine)
        {
            switch (index)
            {
                case rectify: engine.setRectify (value); break;
                case drive: engine.setDrive (value); break;
                case hiDamp: engine.setTone (value); break;
                case mix: engine.mix.setMix (value); break;
                case volume: engine.setVolume (value); break;
            }
        });
}

void VnOverDriveProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int numSamples)
{
    // The louder channel decides for both, so a silent one is still processed beside it.
    processEngines (buffer, numSamples, blockPeak (buffer, numSamples) > activityThreshold);
}

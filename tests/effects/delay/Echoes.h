#pragma once

#include "tests/effects/EffectRig.h"

inline Signal withoutDry (Signal output, const Signal& input)
{
    juce::FloatVectorOperations::subtract (output.data(), input.data(), input.size());
    return output;
}

/** A 2 kHz tone of 50 ms, followed by silence. */
inline Signal toneBurst (const EffectRig& rig, double totalSeconds)
{
    auto burst = sine (2000.0, rig.sampleRate, rig.samples (0.05));
    burst.resize ((size_t) rig.samples (totalSeconds));
    return burst;
}

/** The gain of the copy of a toneBurst() that begins at `seconds`. */
inline double echoGain (const EffectRig& rig, const Signal& output, double seconds)
{
    return rms (slice (output, rig.samples (seconds + 0.01), rig.samples (0.03))) / (0.5 * std::sqrt (0.5));
}

/** When the loudest echo of an impulse arrives. */
inline double echoSeconds (const EffectRig& rig, Signal output)
{
    output.front() = 0.0f;
    return peakIndex (output) / rig.sampleRate;
}

/** The gain of the echoes of a steady tone on each side, in decibels. */
inline std::pair<double, double> steadyEchoDecibels (EffectRig& rig, double hz)
{
    const auto tone = sine (hz, rig.sampleRate, rig.samples (1.0));

    const auto gainOf = [&] (const Signal& output)
    {
        const auto echoes = withoutDry (output, tone);
        return decibels (partialAmplitude (tail (echoes, rig.samples (0.25)), hz, rig.sampleRate) / 0.5);
    };

    const auto output = rig.render (tone);
    return { gainOf (output.left), gainOf (output.right) };
}

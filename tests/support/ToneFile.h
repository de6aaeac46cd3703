#pragma once

#include "tests/support/Programs.h"
#include "tests/support/Signals.h"
#include "tools/host/Clip.h"

/** Writes half a second of a tone at 48 kHz into the test's home folder, for the host to play, and returns its path. */
inline juce::String writeToneFile()
{
    const auto tone = sine (382.0, 48000.0, 24000);
    juce::AudioBuffer<float> samples (2, (int) tone.size());

    for (const auto channel : { 0, 1 })
        samples.copyFrom (channel, 0, tone.data(), (int) tone.size());

    const auto path = scratchPath ("tone.wav");
    Clip { samples, 48000.0 }.writeWav (path);
    return path;
}

#pragma once

#include "tools/host/HostedPlugin.h"

/** A stretch of stereo audio. */
struct Clip
{
    static constexpr int blockSize = 512;

    /** Takes mono or stereo. */
    static Clip readWav (const juce::File&);

    /** Writes 32-bit floats, so that nothing clips. */
    void writeWav (const juce::File&) const;

    void appendSilence (double seconds);

    /** Prepares the plug-in and returns what it makes of this clip. */
    Clip playedThrough (HostedPlugin&) const;

    /** The same in place, so that it needs no memory. */
    void playThrough (HostedPlugin&);

    juce::AudioBuffer<float> samples;
    double sampleRate;
};

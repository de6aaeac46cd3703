#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/*  Test signals, and measurements of what comes back. */

using Signal = std::vector<float>;

struct StereoSignal
{
    /** The same signal on both channels. */
    StereoSignal (const Signal& both = {}) : left (both), right (both) {}
    StereoSignal (Signal l, Signal r) : left (std::move (l)), right (std::move (r)) {}

    bool operator== (const StereoSignal& other) const { return left == other.left && right == other.right; }

    Signal left, right;
};

Signal silence (int numSamples);
Signal impulse (int numSamples, float height = 1.0f);
Signal sine (double hz, double sampleRate, int numSamples, float amplitude = 0.5f);

/** Evenly spread between -amplitude and +amplitude, and the same for the same seed. */
Signal noise (int numSamples, float amplitude = 0.25f, int seed = 1);

Signal slice (const Signal&, int start, int numSamples);
Signal tail (const Signal&, int numSamples);

/** The largest magnitude; infinity if any sample is not finite. */
float peak (const Signal&);
int peakIndex (const Signal&);
double rms (const Signal&);
double sum (const Signal&);
float largestDifference (const Signal&, const Signal&);

/** The amplitude of the partial at hz, through a Hann window. */
double partialAmplitude (const Signal&, double hz, double sampleRate);

double decibels (double gain);

/** Passes a signal through process (buffer) block by block and returns the result. */
StereoSignal renderInBlocks (StereoSignal, int blockSize,
                             const std::function<void (juce::AudioBuffer<float>&)>& process);

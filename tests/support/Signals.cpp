/*
 * Makes test signals and takes measurements of them. The makers start from the zeroed vector that
 * silence returns, and the measurements leave their input as it was. slice and largestDifference
 * throw when a range or a length does not fit, and largestDifference ends in peak, so a NaN or an
 * infinity in either signal shows up as an infinite difference.
 */
#include "tests/support/Signals.h"

#include <complex>
#include <numeric>

namespace
{
constexpr auto twoPi = juce::MathConstants<double>::twoPi;
}

Signal silence (int numSamples)
{
    return Signal ((size_t) numSamples);
}

// Needs at least one sample, as the first one is set.
Signal impulse (int numSamples, float height)
{
    auto signal = silence (numSamples);
    signal.front() = height;
    return signal;
}

Signal sine (double hz, double sampleRate, int numSamples, float amplitude)
{
    auto signal = silence (numSamples);

    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = amplitude * (float) std::sin (twoPi * hz * (double) i / sampleRate);

    return signal;
}

Signal noise (int numSamples, float amplitude, int seed)
{
    juce::Random random (seed);
    auto signal = silence (numSamples);

    for (auto& x : signal)
        x = amplitude * (2.0f * random.nextFloat() - 1.0f);

    return signal;
}

Signal slice (const Signal& signal, int start, int numSamples)
{
    if (start < 0 || start + numSamples > (int) signal.size())
        throw std::out_of_range ("slice reaches outside the signal");

    return { signal.begin() + start, signal.begin() + start + numSamples };
}

// Asking for more samples than there are makes the start negative, which slice rejects.
Signal tail (const Signal& signal, int numSamples)
{
    return slice (signal, (int) signal.size() - numSamples, numSamples);
}

float peak (const Signal& signal)
{
    auto largest = 0.0f;

    for (auto x : signal)
        largest = std::isfinite (x) ? std::max (largest, std::abs (x)) : std::numeric_limits<float>::infinity();

    return largest;
}

// The first of several equal peaks wins, and an empty signal gives 0.
int peakIndex (const Signal& signal)
{
    const auto isQuieter = [] (float a, float b) { return std::abs (a) < std::abs (b); };
    return (int) (std::max_element (signal.begin(), signal.end(), isQuieter) - signal.begin());
}

double rms (const Signal& signal)
{
    return std::sqrt (std::inner_product (signal.begin(), signal.end(), signal.begin(), 0.0) / (double) signal.size());
}

double sum (const Signal& signal)
{
    return std::accumulate (signal.begin(), signal.end(), 0.0);
}

float largestDifference (const Signal& a, const Signal& b)
{
    if (a.size() != b.size())
        throw std::invalid_argument ("signals differ in length");

    auto difference = a;
    juce::FloatVectorOperations::subtract (difference.data(), b.data(), b.size());
    return peak (difference);
}

double partialAmplitude (const Signal& signal, double hz, double sampleRate)
{
    const auto length = (double) signal.size();
    std::complex<double> total;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        // This window averages 1, so a sine of amplitude 0.5 over 48000 samples adds up to about
        // 0.5 * 48000 / 2 = 12000, which the 2 / length below turns back into 0.5.
        const auto window = 1.0 - std::cos (twoPi * (double) i / length);
        total += window * signal[i] * std::polar (1.0, -twoPi * hz * (double) i / sampleRate);
    }

    return 2.0 * std::abs (total) / length;
}

double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

StereoSignal renderInBlocks (StereoSignal signal, int blockSize,
                             const std::function<void (juce::AudioBuffer<float>&)>& process)
{
    float* channels[] { signal.left.data(), signal.right.data() };
    const auto length = (int) signal.left.size();

    // With blocks of 512, 1000 samples are passed as 512 and 488. Each block points into the
    // signal's own memory, so process works in place. The loop ends only for a positive blockSize.
    for (int start = 0; start < length; start += blockSize)
    {
        juce::AudioBuffer<float> block (channels, 2, start, std::min (blockSize, length - start));
        process (block);
    }

    return signal;
}

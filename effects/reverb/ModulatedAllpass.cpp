/*
 * Supplies the sway of the all-pass delay: a sine read from a table, and the delay times that the
 * header's process() combines with it.
 */
#include "effects/reverb/ModulatedAllpass.h"

#include "effects/dsp/TableLookup.h"

namespace
{
constexpr float excursionSamples = 16.0f;
constexpr float swayHz = 0.1f;

/** Room in the ring for the older neighbour of the longest delay. */
constexpr int spareSamples = 2;

const auto sineTable = []
{
    // The loop leaves the last entry at 0, the sine of a full turn.
    std::array<float, 258> table {};

    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        table[i] = (float) std::sin ((double) (juce::MathConstants<float>::twoPi * (float) i / 257.0f));

    return table;
}();
} // namespace

float ReverbSineLfo::getValue() const noexcept
{
    return interpolate (sineTable, phase * 256.0f);
}

// The base is the longest delay less the excursion: 688 samples give a base of 672 and a swing
// from 656 to 688.
ModulatedAllpass::ModulatedAllpass (float rate, int longestSamples, float feedbackGain)
    : sampleRate (rate),
      gain (feedbackGain),
      excursionSeconds (excursionSamples / rate),
      baseSeconds ((float) longestSamples / rate - excursionSeconds),
      lfo (rate, swayHz),
      ring (rate, (longestSamples + spareSamples) / (double) rate)
{
}

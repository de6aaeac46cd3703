/*
 * Renders two sine carriers from the caller's phases by table lookup. The last values and the
 * countdown live in the object, so the five-sample grid runs on from one block into the next.
 */
#include "effects/spectral/QuadratureOscillator.h"

#include "effects/dsp/TableLookup.h"

namespace
{
constexpr int samplesPerUpdate = 5;

/** One cycle of a sine, starting half-way through. */
const auto sineTable = []
{
    std::array<float, 257> table {};

    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const auto phase = (float) i / (float) table.size() + 0.5f;
        const auto wrapped = phase > 1.0f ? phase - 1.0f : phase;
        table[i] = (float) std::sin ((double) (juce::MathConstants<float>::twoPi * wrapped));
    }

    return table;
}();
} // namespace

void QuadratureOscillator::render (float* first, float* second, const float* phases, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        if (--samplesToHold < 0)
        {
            // The countdown has just passed 0, so 4 leaves four held samples before the next
            // lookup.
            samplesToHold = samplesPerUpdate - 1;
            const auto ahead = phases[i] + 0.25f;
            y1 = followCycle (sineTable, phases[i], y1);
            y2 = followCycle (sineTable, ahead > 1.0f ? ahead - 1.0f : ahead, y2);
        }

        first[i] = y1;
        second[i] = y2;
    }
}

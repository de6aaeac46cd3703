#include "effects/spectral/QuadratureOscillator.h"

#include "effects/dsp/Approximations.h"

#include <juce_core/juce_core.h>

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

float follow (float carrier, float phase) noexcept
{
    const auto position = phase * 255.999f;
    const auto index = (int) position;
    const auto fraction = position - (float) index;
    const auto* entry = sineTable.data() + index;
    const auto value = (1.0f - fraction) * entry[0] + fraction * entry[1];
    return snapToZero ((value + 19.0f * carrier) * 0.05f);
}
} // namespace

void QuadratureOscillator::render (float* first, float* second, const float* phases, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        if (--samplesToHold < 0)
        {
            samplesToHold = samplesPerUpdate - 1;
            const auto ahead = phases[i] + 0.25f;
            y1 = follow (y1, phases[i]);
            y2 = follow (y2, ahead > 1.0f ? ahead - 1.0f : ahead);
        }

        first[i] = y1;
        second[i] = y2;
    }
}

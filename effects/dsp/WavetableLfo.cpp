#include "effects/dsp/WavetableLfo.h"

#include "effects/dsp/TableLookup.h"

namespace
{
using Table = std::array<float, 257>;

Table makeBell() noexcept
{
    Table bell;

    for (size_t i = 0; i < bell.size(); ++i)
    {
        const auto position = (float) i / 256.0f;
        const auto taper = (float) std::exp ((double) (-2.5f * std::abs (1.0f - 2.0f * position)));
        const auto cosine = (float) std::cos ((double) (juce::MathConstants<float>::twoPi * position));
        bell[i] = taper * 0.5f * (1.0f - cosine);
    }

    return bell;
}

// Built when the module loads, so that the audio thread never has to.
const Table table = makeBell();
} // namespace

float WavetableLfo::lookup (float phase) noexcept
{
    output = followCycle (table, phase, output);
    return output;
}

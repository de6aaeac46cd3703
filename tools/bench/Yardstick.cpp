/*
 * Times a fixed filtering job right after each measurement and reports the ratio of the two, so
 * that a slow spell of the machine affects both.
 */
#include "tools/bench/Yardstick.h"

#include "effects/dsp/OnePoleTptFilter.h"
#include "tools/bench/Instance.h"

double timeYardstick()
{
    OnePoleTptFilter left (48000.0f, 1000.0f), right = left;
    auto buffer = Instance::noise();

    return secondsTakenBy (
        [&]
        {
            left.lowPass (buffer.getWritePointer (0), Instance::stretchLength);
            right.lowPass (buffer.getWritePointer (1), Instance::stretchLength);
            // Makes the compiler treat the filtered samples as used, so that it cannot drop the
            // work.
            benchmark::ClobberMemory();
        });
}

void measureInYardsticks (benchmark::State& state, const std::function<double()>& timeOne, int count)
{
    std::vector<double> ratios;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto seconds = timeOne();
        ratios.push_back (seconds / count / timeYardstick());
        // timeOne may return a negative difference; the ratio above keeps its sign.
        state.SetIterationTime (std::max (seconds, 0.0));
    }

    std::sort (ratios.begin(), ratios.end());
    state.counters["yardsticks"] = ratios[ratios.size() / 2];
}

/*  What the signal chain costs at 48 kHz. Shared machines are noisy, so each stretch of audio is timed next to a
    yardstick, one one-pole low-pass over each channel, and the median of the ratios is reported.
*/

#include "effects/dsp/OnePoleTptFilter.h"
#include "tools/bench/Instance.h"

#include <benchmark/benchmark.h>

namespace
{
/** Long enough for the slowest ramp and glide to arrive. */
constexpr double warmUpSeconds = 8.0;

double timeYardstick()
{
    OnePoleTptFilter left (48000.0f, 1000.0f), right = left;
    auto buffer = Instance::noise();

    return secondsTakenBy (
        [&]
        {
            left.lowPass (buffer.getWritePointer (0), Instance::stretchLength);
            right.lowPass (buffer.getWritePointer (1), Instance::stretchLength);
            benchmark::ClobberMemory();
        });
}

void measure (benchmark::State& state, const std::function<double()>& timeOneStretch)
{
    std::vector<double> ratios;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto seconds = timeOneStretch();
        ratios.push_back (seconds / timeYardstick());
        state.SetIterationTime (std::max (seconds, 0.0));
    }

    std::sort (ratios.begin(), ratios.end());
    state.counters["yardsticks"] = ratios[ratios.size() / 2];
}

void defaultChain (benchmark::State& state)
{
    Instance instance;
    instance.warmUp (warmUpSeconds);
    measure (state, [&] { return instance.play(); });
}

void oneEffect (benchmark::State& state)
{
    const auto type = (int) state.range (0);
    state.SetLabel (effectList[(size_t) type].name);

    Instance with, without;
    with.choose (SlotAddress::master(), type);
    with.warmUp (warmUpSeconds);
    without.warmUp (warmUpSeconds);
    measure (state, [&] { return with.play() - without.play(); });
}

void fullChain (benchmark::State& state, int blockSize, bool withSignal)
{
    Instance instance (blockSize);
    auto type = 0;

    for (const auto slot : SlotAddress::all)
        instance.choose (slot, slot.isMaster() ? EffectType::compressor : ++type);

    instance.processor.setParameterValue (ParameterIndex::eqOnOff, 1.0f);
    instance.processor.setParameterValue (ParameterIndex::masterLimit, 1.0f);
    instance.warmUp (warmUpSeconds);
    measure (state, [&] { return instance.play (withSignal); });
}

void timedByStretch (benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations (300)->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK (defaultChain)->Apply (timedByStretch);
BENCHMARK (oneEffect)->DenseRange (1, EffectType::count - 1)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, blocksOf512, 512, true)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, blocksOf32, 32, true)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, silenceAfterSignal, 512, false)->Apply (timedByStretch);

/*  What the signal chain costs at 48 kHz, for each stretch of audio. */

#include "tools/bench/Instance.h"
#include "tools/bench/Yardstick.h"

#include <benchmark/benchmark.h>

namespace
{
/** Long enough for the slowest ramp and glide to arrive. */
constexpr double warmUpSeconds = 8.0;

void defaultChain (benchmark::State& state)
{
    Instance instance;
    instance.warmUp (warmUpSeconds);
    measureInYardsticks (state, [&] { return instance.play(); });
}

// The cost of one effect is the difference between two instances that are alike but for the master
// slot, so the rest of the chain cancels out. Noise in the timing can make a difference negative.
void oneEffect (benchmark::State& state)
{
    const auto type = (int) state.range (0);
    state.SetLabel (effectList[(size_t) type].name);

    Instance with, without;
    with.choose (SlotAddress::master(), type);
    with.warmUp (warmUpSeconds);
    without.warmUp (warmUpSeconds);
    measureInYardsticks (state, [&] { return with.play() - without.play(); });
}

void fullChain (benchmark::State& state, int blockSize, bool withSignal)
{
    Instance instance (blockSize);
    auto type = 0;

    // The master slot gets the compressor without advancing the count, so the other slots get
    // types 1, 2, 3 and so on.
    for (const auto slot : SlotAddress::all)
        instance.choose (slot, slot.isMaster() ? EffectType::compressor : ++type);

    instance.processor.setParameterValue (ParameterIndex::eqOnOff, 1.0f);
    instance.processor.setParameterValue (ParameterIndex::masterLimit, 1.0f);
    // The warm-up plays noise even when silence is measured, so the first silent stretches still
    // carry what the effects have stored.
    instance.warmUp (warmUpSeconds);
    measureInYardsticks (state, [&] { return instance.play (withSignal); });
}

// Manual time is needed because measureInYardsticks sets the time of each iteration itself;
// otherwise the yardstick would be counted too.
void timedByStretch (benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations (300)->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK (defaultChain)->Apply (timedByStretch);
// DenseRange includes both of its ends, hence the minus one.
BENCHMARK (oneEffect)->DenseRange (1, EffectType::count - 1)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, blocksOf512, 512, true)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, blocksOf32, 32, true)->Apply (timedByStretch);
BENCHMARK_CAPTURE (fullChain, silenceAfterSignal, 512, false)->Apply (timedByStretch);

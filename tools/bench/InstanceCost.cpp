/*  What an instance costs to create, to keep, and to switch from one effect to another. */

#include "tools/bench/Instance.h"
#include "tools/bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

namespace
{
void constructAndPrepare (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        std::optional<Instance> instance;
        state.SetIterationTime (secondsTakenBy ([&] { instance.emplace (512, (double) state.range (0)); }));
    }
}

void residentMemory (benchmark::State& state)
{
    const auto sampleRate = (double) state.range (0);

    for (int comeAndGone = 0; comeAndGone < 3; ++comeAndGone)
        Instance (512, sampleRate).play();

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = residentMegabytes();

        Instance instance (512, sampleRate);
        instance.play();
        state.counters["MB"] = residentMegabytes() - before;
    }
}

/** The growth of the address space over several prepared instances, made after a first one. */
void addressSpace (benchmark::State& state)
{
    constexpr int numMeasured = 4;
    const auto sampleRate = (double) state.range (0);

    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<std::unique_ptr<Instance>> instances;
        instances.push_back (std::make_unique<Instance> (512, sampleRate));
        instances.back()->play();
        const auto before = addressSpaceMegabytes();

        for (int i = 0; i < numMeasured; ++i)
        {
            instances.push_back (std::make_unique<Instance> (512, sampleRate));
            instances.back()->play();
        }

        state.counters["MB"] = (addressSpaceMegabytes() - before) / numMeasured;
    }
}

/** The block in which a slot clears the effect that it has left, after that effect has filled its longest line. */
void switchAwayFromSlowestEffect (benchmark::State& state)
{
    constexpr int blockSize = 64;
    Instance instance (blockSize);

    for ([[maybe_unused]] auto iteration : state)
    {
        auto slowest = 0.0;

        for (int type = 1; type < EffectType::count; ++type)
        {
            instance.choose (SlotAddress::master(), type);
            instance.warmUp (10.0);
            instance.choose (SlotAddress::master(), EffectType::none);
            slowest = std::max (slowest, instance.play (true, blockSize));
        }

        state.SetIterationTime (slowest);
    }

    state.SetLabel ("the block lasts 1333 us");
}
} // namespace

BENCHMARK (constructAndPrepare)->Arg (48000)->Arg (192000)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (residentMemory)->Arg (48000)->Arg (192000)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (addressSpace)->Arg (48000)->Arg (192000)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (switchAwayFromSlowestEffect)->UseManualTime()->Iterations (5)->Unit (benchmark::kMicrosecond);

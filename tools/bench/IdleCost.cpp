/*  What prepared instances of the Linux VST2 module cost while nothing happens: the processor time and the thread
    wake-ups of the whole process, with every editor closed or with one open. A host loads many instances and leaves
    most of them alone, and a laptop's battery pays for every wake-up.
*/

#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
// The value tree state flushes the parameters ever less often after a change, down to once in four seconds after 6.5 s.
constexpr double measuredSeconds = 10.0, settlingSeconds = 7.0;

/** A thread that goes to sleep is woken once for it; one that is preempted was awake already. */
struct Usage
{
    double processorSeconds;
    long wakeUps, preemptions;
};

Usage processUsage()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& time) { return (double) time.tv_sec + (double) time.tv_usec / 1.0e6; };
    return { seconds (usage.ru_utime) + seconds (usage.ru_stime), usage.ru_nvcsw, usage.ru_nivcsw };
}

/** Runs this process's own message loop as a host's would, waiting for its messages instead of polling. */
void runHostLoopFor (double seconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1000.0 * seconds;

    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

/** Arguments: the number of instances, and whether the first of them shows its editor. */
void idleInstances (benchmark::State& state)
{
    const auto numInstances = (int) state.range (0);
    const auto withEditor = state.range (1) != 0;

    std::vector<std::unique_ptr<HostedPlugin>> plugins;
    juce::AudioBuffer<float> block (2, 512);

    for (int i = 0; i < numInstances; ++i)
    {
        plugins.push_back (HostedPlugin::load (juce::File (KESTRUNE_VST2_MODULE)));
        plugins.back()->prepare (48000.0, block.getNumSamples());
        block.clear();
        plugins.back()->process (block);
    }

    std::optional<EditorWindow> window;

    if (withEditor)
        window.emplace (*plugins.front());

    const auto wait = [&] (double seconds)
    {
        if (withEditor)
            runHostLoopFor (seconds);
        else
            std::this_thread::sleep_for (std::chrono::duration<double> (seconds));
    };

    for ([[maybe_unused]] auto iteration : state)
    {
        wait (settlingSeconds);
        const auto before = processUsage();
        wait (measuredSeconds);
        const auto after = processUsage();

        state.counters["core_%"] = 100.0 * (after.processorSeconds - before.processorSeconds) / measuredSeconds;
        state.counters["wakeups/s"] = (double) (after.wakeUps - before.wakeUps) / measuredSeconds;
        state.counters["preempted/s"] = (double) (after.preemptions - before.preemptions) / measuredSeconds;
    }

    window.reset();
    state.SetLabel (withEditor ? "one editor open, with the host's loop at 60 Hz" : "editors closed");
}
} // namespace

BENCHMARK (idleInstances)
    ->ArgsProduct ({ { 1, 32 }, { 0, 1 } })
    ->ArgNames ({ "instances", "editor" })
    ->Iterations (1)
    ->Unit (benchmark::kSecond);

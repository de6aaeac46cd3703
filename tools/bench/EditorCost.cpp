/*  What the editor costs to open, to paint and to leave behind, at its default size and with an effect in every slot.
 */

#include "tools/bench/Instance.h"
#include "tools/bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

namespace
{
struct BusyInstance : Instance
{
    BusyInstance()
    {
        auto type = 0;

        for (const auto slot : SlotAddress::all)
            choose (slot, ++type);
    }

    std::unique_ptr<juce::AudioProcessorEditor> openEditor()
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);
        editor->getPeer()->performAnyPendingRepaintsNow();
        return editor;
    }

    void close (std::unique_ptr<juce::AudioProcessorEditor> editor)
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
};

void openAndPaintEditor (benchmark::State& state)
{
    BusyInstance instance;
    auto slowest = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor;
        const auto seconds = secondsTakenBy ([&] { editor = instance.openEditor(); });
        state.SetIterationTime (seconds);
        slowest = std::max (slowest, seconds);
        instance.close (std::move (editor));
    }

    // The first opening in a process also has to connect to the display and list the system's fonts.
    state.counters["slowest_ms"] = 1000.0 * slowest;
}

void repaintEditor (benchmark::State& state)
{
    BusyInstance instance;
    auto editor = instance.openEditor();
    const juce::Image canvas (juce::Image::RGB, editor->getWidth(), editor->getHeight(), false);

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, false);
    }

    instance.close (std::move (editor));
}

void memoryLeftByFiftyEditors (benchmark::State& state)
{
    BusyInstance instance;
    const auto openAndCloseFifty = [&]
    {
        for (int i = 0; i < 50; ++i)
            instance.close (instance.openEditor());

        return residentMegabytes();
    };

    // The first fifty fill JUCE's caches.
    const auto before = openAndCloseFifty();

    for ([[maybe_unused]] auto iteration : state)
        state.counters["MB"] = openAndCloseFifty() - before;
}
} // namespace

BENCHMARK (openAndPaintEditor)->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (memoryLeftByFiftyEditors)->Iterations (1)->Unit (benchmark::kMillisecond);

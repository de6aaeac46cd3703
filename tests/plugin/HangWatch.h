#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

/** Ends the process, naming the step, when a step takes longer than a time limit: a step that hangs never returns to
    fail by itself. Steps begin on the test's thread; the watch runs on a thread of its own.
*/
class HangWatch
{
public:
    explicit HangWatch (std::chrono::seconds limitToUse) : limit (limitToUse), watcher ([this] { watch(); }) {}

    ~HangWatch()
    {
        {
            const std::lock_guard lock (mutex);
            isDone = true;
        }

        changed.notify_one();
        watcher.join();
    }

    void begin (const juce::String& stepName)
    {
        const std::lock_guard lock (mutex);
        step = stepName;
        startedAt = Clock::now();
    }

private:
    using Clock = std::chrono::steady_clock;

    void watch()
    {
        std::unique_lock lock (mutex);

        while (! changed.wait_for (lock, std::chrono::milliseconds (100), [this] { return isDone; }))
        {
            if (Clock::now() > startedAt + limit)
            {
                std::cerr << "Hangs for more than " << limit.count() << " s: " << step << std::endl;
                std::_Exit (EXIT_FAILURE);
            }
        }
    }

    const std::chrono::seconds limit;
    std::mutex mutex;
    std::condition_variable changed;
    bool isDone = false;
    juce::String step = "starting";
    Clock::time_point startedAt = Clock::now();
    std::thread watcher;
};

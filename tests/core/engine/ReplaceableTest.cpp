#include "core/engine/Replaceable.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
/** Knows whether it has been deleted, as far as its memory still says so. */
struct Watched
{
    ~Watched() { alive = false; }

    std::atomic<bool> alive { true };
};

TEST (Replaceable, DeletesTheOldObjectOnlyOnceTheLastCallHasLeftIt)
{
    Replaceable<Watched> replaceable (std::make_unique<Watched>());
    std::atomic<bool> done { false };
    std::atomic<int> numCalls { 0 }, numDeadMeetings { 0 };

    const auto call = [&]
    {
        while (! done)
        {
            replaceable.use (
                [&] (Watched& watched)
                {
                    for (int i = 0; i < 100; ++i)
                        numDeadMeetings += watched.alive ? 0 : 1;
                });

            ++numCalls;
        }
    };

    std::thread first (call), second (call);

    // However late the callers start, the replacements go on until they have made as many calls.
    for (int i = 0; i < 2000 || numCalls < 2000; ++i)
        replaceable.replace (std::make_unique<Watched>());

    done = true;
    first.join();
    second.join();

    EXPECT_EQ (numDeadMeetings.load(), 0);
}

/** A call that stays inside the object that it finds until it is let go. */
class HeldCall
{
public:
    HeldCall (Replaceable<int>& replaceable)
        : thread ([this, &replaceable] { replaceable.use ([this] (int& object) { hold (object); }); })
    {
        std::unique_lock lock (mutex);
        changed.wait (lock, [this] { return found != nullptr; });
    }

    ~HeldCall()
    {
        {
            const std::lock_guard lock (mutex);
            isLetGo = true;
        }

        changed.notify_all();
        thread.join();
    }

    int* found = nullptr;

private:
    void hold (int& object)
    {
        std::unique_lock lock (mutex);
        found = &object;
        changed.notify_all();
        changed.wait (lock, [this] { return isLetGo; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool isLetGo = false;
    std::thread thread;
};

TEST (Replaceable, WaitsOnlyForTheCallsIntoTheOldObject)
{
    Replaceable<int> replaceable (std::make_unique<int> (1));
    std::optional<HeldCall> inOld (std::in_place, replaceable);
    ASSERT_EQ (*inOld->found, 1);

    auto replacing = std::async (std::launch::async, [&] { replaceable.replace (std::make_unique<int> (2)); });

    // Once a call finds the new object, the replacement waits for the old call alone.
    std::optional<HeldCall> inNew;

    while (! inNew.has_value() || *inNew->found != 2)
        inNew.emplace (replaceable);

    inOld.reset();
    EXPECT_EQ (replacing.wait_for (std::chrono::seconds (10)), std::future_status::ready)
        << "the replacement still waits while a call is inside the new object";
}
} // namespace

#include "core/engine/Replaceable.h"

#include <gtest/gtest.h>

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
} // namespace

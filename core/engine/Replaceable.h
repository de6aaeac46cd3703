#pragma once

#include <atomic>
#include <memory>
#include <thread>

/** An object that one thread may replace while other threads call it. A call counts itself in and out with two
    atomic operations, so it takes no lock and never waits; the replacement waits until the last call into the old
    object has left, then deletes it.
*/
template <typename Object>
class Replaceable
{
public:
    explicit Replaceable (std::unique_ptr<Object> first) : owned (std::move (first)), current (owned.get()) {}

    template <typename Call>
    decltype (auto) use (Call&& call) const
    {
        const Visit visit { visitors };
        return call (*current.load());
    }

    /** Not to be called from inside use(). */
    void replace (std::unique_ptr<Object> next)
    {
        current = next.get();

        while (visitors.load() != 0)
            std::this_thread::yield();

        owned = std::move (next);
    }

private:
    struct Visit
    {
        explicit Visit (std::atomic<int>& counter) noexcept : count (counter) { ++count; }
        ~Visit() { --count; }

        std::atomic<int>& count;
    };

    std::unique_ptr<Object> owned;
    std::atomic<Object*> current;
    mutable std::atomic<int> visitors { 0 };
};

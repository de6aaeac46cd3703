#pragma once

#include <atomic>
#include <memory>
#include <thread>

/** An object that one thread may replace while other threads call it. A call counts itself in and out of the object
    that it finds with two atomic operations, so it takes no lock and never waits. The replacement waits only until
    the calls that found the old object have left it, then deletes it: however many calls come meanwhile, they find
    the new one.

    The two objects take turns in two places, each with a count of the calls inside. A call that counts itself into
    the place that was current a moment ago finds that it no longer is, and goes to the other without touching it.
*/
template <typename Object>
class Replaceable
{
public:
    explicit Replaceable (std::unique_ptr<Object> first) { places[0].object = std::move (first); }

    template <typename Call>
    decltype (auto) use (Call&& call) const
    {
        for (;;)
        {
            auto& place = places[current.load()];
            const Visit visit { place.visitors };

            if (&place == &places[current.load()])
                return call (*place.object);
        }
    }

    /** Not to be called from inside use(), nor from two threads at once. */
    void replace (std::unique_ptr<Object> next)
    {
        const auto old = current.load();
        places[1 - old].object = std::move (next);
        current = 1 - old;

        while (places[old].visitors.load() != 0)
            std::this_thread::yield();

        places[old].object.reset();
    }

private:
    struct Place
    {
        std::unique_ptr<Object> object;
        mutable std::atomic<int> visitors { 0 };
    };

    struct Visit
    {
        explicit Visit (std::atomic<int>& counter) noexcept : count (counter) { ++count; }
        ~Visit() { --count; }

        std::atomic<int>& count;
    };

    Place places[2];
    std::atomic<int> current { 0 };
};

#include "tests/plugin/HangWatch.h"
#include "tests/plugin/Modules.h"
#include "tests/plugin/PrivateDisplay.h"
#include "tests/support/MessagePump.h"
#include "tools/host/EditorWindow.h"

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

/*  The ends of an instance's life and of the module's, as hosts bring them about: a host that frees what it lent an
    instance together with the instance, removes instances in any order, and unloads the module as soon as the last
    one is gone.
*/

namespace
{
enum class Removal
{
    firstThenSecond,
    secondThenFirst,
    bothAtOnce
};

/** Each instance lends the module's one factory a host context of its own and gives its frame a run loop of its own,
    and frees both with itself, as some hosts do. Under the sanitizers, any later use of either is reported.
*/
struct InstancesRemoved : testing::TestWithParam<Removal>
{
    static void SetUpTestSuite() { usePrivateDisplay(); }
};

INSTANTIATE_TEST_SUITE_P (, InstancesRemoved,
                          testing::Values (Removal::firstThenSecond, Removal::secondThenFirst, Removal::bothAtOnce),
                          [] (const auto& test)
                          {
                              switch (test.param)
                              {
                                  case Removal::firstThenSecond: return "FirstThenSecond";
                                  case Removal::secondThenFirst: return "SecondThenFirst";
                                  case Removal::bothAtOnce: return "BothAtOnce";
                              }

                              return "";
                          });

TEST_P (InstancesRemoved, LeaveNothingOfTheirHostsInUseAndNothingWaiting)
{
    HangWatch watch (std::chrono::seconds (90));

    for (int round = 0; round < 50; ++round)
    {
        const auto inRound = " in round " + juce::String (round);
        SCOPED_TRACE ("round " + std::to_string (round));

        watch.begin ("loading two instances" + inRound);
        std::unique_ptr<HostedPlugin> plugins[] { loadAndPrepare (vst3Module), loadAndPrepare (vst3Module) };

        watch.begin ("opening and closing the first instance's editor" + inRound);
        std::optional<EditorWindow> window (std::in_place, *plugins[0]);
        deliverPendingMessages();
        window.reset();
        deliverPendingMessages();

        watch.begin ("removing the instances" + inRound);

        switch (GetParam())
        {
            case Removal::firstThenSecond:
                plugins[0].reset();
                deliverPendingMessages();
                plugins[1].reset();
                break;
            case Removal::secondThenFirst:
                plugins[1].reset();
                deliverPendingMessages();
                plugins[0].reset();
                break;
            case Removal::bothAtOnce:
                plugins[1].reset();
                plugins[0].reset();
                break;
        }

        deliverPendingMessages();
    }
}

/** Holds every thread of the module's at the last call that it makes in the module's code, one after the other, for
    as long as the host's teardown goes on without it. A thread that is still held when the teardown returns would
    go back into code that the host is free to unmap.
*/
class ThreadsLeavingTheModule
{
public:
    static ThreadsLeavingTheModule& get()
    {
        static ThreadsLeavingTheModule threads;
        return threads;
    }

    void hold()
    {
        if (! isHolding)
            return;

        char name[16] {};
        pthread_getname_np (pthread_self(), name, sizeof (name));

        std::unique_lock lock (mutex);
        const auto ticket = held.size();
        held.push_back ({ name, gettid() });
        changed.notify_all();
        changed.wait (lock, [&] { return released > ticket; });
    }

    /** Runs the teardown on this thread, and holds threads only meanwhile. Lets each thread go once the teardown has
       waited for it for `patienceMs`, and all of them once it is over; returns the names of those that were still held
       then.
    */
    std::vector<std::string> whileTearingDown (const std::function<void()>& teardown, int patienceMs)
    {
        bool isOver = false;
        isHolding = true;

        std::thread releasing (
            [&]
            {
                std::unique_lock lock (mutex);

                while (! isOver)
                {
                    changed.wait (lock, [&] { return isOver || held.size() > released; });
                    const auto waitedFor = released;

                    if (! isOver
                        && ! changed.wait_for (lock, std::chrono::milliseconds (patienceMs),
                                               [&] { return isOver || waitedFor != released; }))
                    {
                        ++released;
                        changed.notify_all();
                    }
                }
            });

        teardown();
        std::vector<std::string> stillHeld;

        {
            const std::lock_guard lock (mutex);
            isOver = true;
            isHolding = false;

            for (auto index = released; index < held.size(); ++index)
                stillHeld.push_back (held[index].name);

            released = std::numeric_limits<size_t>::max();
        }

        changed.notify_all();
        releasing.join();
        return stillHeld;
    }

    /** Whether every thread that was held has ended. */
    bool haveAllEnded()
    {
        const std::lock_guard lock (mutex);

        return std::all_of (held.begin(), held.end(),
                            [] (const auto& thread)
                            { return ! juce::File ("/proc/self/task/" + juce::String (thread.id)).exists(); });
    }

    std::set<std::string> namesHeld()
    {
        const std::lock_guard lock (mutex);
        std::set<std::string> names;

        for (const auto& thread : held)
            names.insert (thread.name);

        return names;
    }

private:
    struct Thread
    {
        std::string name;
        pid_t id;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Thread> held;
    size_t released = 0;
    std::atomic<bool> isHolding { false };
};
} // namespace

/** Called by each thread of JUCE's as it leaves JUCE's code, in the modules and in this program alike. */
extern "C" __attribute__ ((visibility ("default"))) void kestrune_thread_leaves_module()
{
    Dl_info caller {};

    if (dladdr (__builtin_return_address (0), &caller) != 0 && caller.dli_fname != nullptr
        && juce::String (caller.dli_fname).endsWith ("/Kestrune.so"))
        ThreadsLeavingTheModule::get().hold();
}

namespace
{
/** The host's side of the test, in a process of its own, which ends with 0 only when all went well. */
[[noreturn]] void unloadWhileThreadsLeave (const juce::File& module)
{
    const auto fail = [] (const std::string& why)
    {
        std::cerr << why << std::endl;
        std::_Exit (EXIT_FAILURE);
    };

    auto& threads = ThreadsLeavingTheModule::get();
    auto plugin = loadAndPrepare (module);
    juce::AudioBuffer<float> block (2, hostBlockSize);
    block.clear();
    plugin->process (block);

    const auto stillHeld = threads.whileTearingDown ([&] { plugin.reset(); }, 300);

    for (const auto& name : stillHeld)
        std::cerr << "The module was unloaded while this thread of its was still in its code: " << name << std::endl;

    if (! pumpUntil ([&] { return threads.haveAllEnded(); }, 10000))
        fail ("A thread of the module's does not end");

    if (! stillHeld.empty())
        fail ("Nothing crashed, but the module was unloaded too early");

    for (const auto* expected : { "JUCE Messages", "JUCE Timer", "Undo step watch" })
        if (threads.namesHeld().count (expected) == 0)
            fail (std::string ("This thread was never held as it left the module: ") + expected);

    // The module must work again when it is loaded again.
    plugin = loadAndPrepare (module);
    block.setSample (0, 0, 1.0f);
    plugin->process (block);
    plugin.reset();
    std::_Exit (EXIT_SUCCESS);
}

struct ModuleUnloaded : testing::TestWithParam<bool>
{
    const juce::File& module = GetParam() ? vst3Module : vst2Module;
};

INSTANTIATE_TEST_SUITE_P (, ModuleUnloaded, testing::Bool(),
                          [] (const auto& test) { return test.param ? "Vst3" : "Vst2"; });

TEST_P (ModuleUnloaded, AsSoonAsTheLastInstanceIsGoneRunsNoThreadInCodeThatIsGone)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (unloadWhileThreadsLeave (module), testing::ExitedWithCode (EXIT_SUCCESS), "");
}
} // namespace

#include "tests/plugin/Modules.h"
#include "tests/plugin/PrivateDisplay.h"
#include "tests/support/MessagePump.h"
#include "tools/host/EditorWindow.h"

#include <fstream>
#include <thread>

/*  The message thread that a module runs while no editor lends it the host's loop. Every process that loads us
    keeps it, so it must sleep while there is nothing to do, and stop as soon as it is asked to.
*/

namespace
{
using Clock = std::chrono::steady_clock;

/** The thread of this process that calls itself `name`, or 0. */
int findThread (const std::string& name)
{
    for (const auto& task :
         juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*", juce::File::findDirectories))
    {
        std::string taskName;
        std::getline (std::ifstream (task.getFile().getChildFile ("comm").getFullPathName().toStdString()), taskName);

        if (taskName == name)
            return task.getFile().getFileName().getIntValue();
    }

    return 0;
}

int findMessageThread()
{
    return findThread ("JUCE Messages");
}

/** How often the thread has gone to sleep, and so been woken, or -1 once it has gone. Being preempted is no sleep. */
long wakeUpsOf (int thread)
{
    std::ifstream status ("/proc/self/task/" + std::to_string (thread) + "/status");

    for (std::string line; std::getline (status, line);)
        if (long count = 0; std::sscanf (line.c_str(), "voluntary_ctxt_switches: %ld", &count) == 1)
            return count;

    return -1;
}

/** Whether the module's message thread wakes only a few times over a second with nothing to do. The value tree
    state flushes the parameters ever less often after a change, down to once in four seconds after 6.5 s, so the
    second begins later.
*/
testing::AssertionResult sleepsThroughAQuietSecond()
{
    constexpr long aFewWakeUps = 3;
    std::this_thread::sleep_for (std::chrono::seconds (7));
    const auto thread = findMessageThread();

    if (thread == 0)
        return testing::AssertionFailure() << "there is no message thread";

    const auto before = wakeUpsOf (thread);
    std::this_thread::sleep_for (std::chrono::seconds (1));
    const auto wakeUps = wakeUpsOf (thread) - before;

    if (before < 0 || wakeUps > aFewWakeUps)
        return testing::AssertionFailure() << "the message thread woke " << wakeUps << " times";

    return testing::AssertionSuccess();
}

/** On a display of their own, since the events that other tests' windows cause would wake the thread too. */
struct MessageThread : testing::TestWithParam<bool>
{
    static void SetUpTestSuite() { usePrivateDisplay(); }

    const juce::File module = GetParam() ? vst3Module : vst2Module;
};

INSTANTIATE_TEST_SUITE_P (, MessageThread, testing::Bool(),
                          [] (const auto& test) { return test.param ? "Vst3" : "Vst2"; });

TEST_P (MessageThread, SleepsWhileThereIsNothingToDoAndStopsAtOnceWhenTheLastInstanceGoes)
{
    auto first = loadAndPrepare (module), second = loadAndPrepare (module);
    const auto thread = findMessageThread();
    ASSERT_NE (thread, 0);

    EXPECT_TRUE (sleepsThroughAQuietSecond());

    first.reset();
    EXPECT_EQ (findMessageThread(), thread) << "one instance is left to serve";

    const auto start = Clock::now();
    second.reset();

    while (wakeUpsOf (thread) >= 0 && Clock::now() - start < std::chrono::seconds (5))
        std::this_thread::sleep_for (std::chrono::milliseconds (1));

    EXPECT_LT (Clock::now() - start, std::chrono::milliseconds (100));
}

TEST_P (MessageThread, StopsWhileAnEditorRunsOnTheHostsLoopAndSleepsAgainAfterwards)
{
    ASSERT_FALSE (juce::Desktop::getInstance().isHeadless()) << "this test needs a display; try xvfb-run";
    const std::unique_ptr<HostedPlugin> plugins[] { loadAndPrepare (module), loadAndPrepare (module) };

    for (int round = 0; round < 2; ++round)
    {
        {
            const EditorWindow window (*plugins[0]);
            plugins[0]->idle();
            deliverPendingMessages();
            EXPECT_EQ (findMessageThread(), 0) << "the editor's host drives the loop";
        }

        deliverPendingMessages();
        ASSERT_TRUE (pumpUntil ([] { return findMessageThread() != 0; })) << "the thread takes the loop back";
    }

    EXPECT_TRUE (sleepsThroughAQuietSecond());
}
} // namespace

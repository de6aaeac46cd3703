# Where JUCE would work while nothing happens, in every instance or in every process that loads us.

# The value tree state copies the parameters into its tree from a timer, twice a second for ever once they rest. Nothing
# of ours reads the tree, which is brought up to date whenever it is copied, so at rest the timer backs off further:
# after a change it comes as often as before, and it reaches its longest interval after the same 6.5 s.
#
# Its timer may also come while an instance is still being made on another thread than the message thread, as a host
# does once its own thread has ended and ours has taken over. A parameter without its tree yet is then left for a
# later flush, and not written into a tree that does not exist.
kestrune_patch_juce(juce_audio_processors utilities/juce_AudioProcessorValueTreeState.cpp
    [[jlimit (50, 500, getTimerInterval() + 20)]]
    [[jlimit (50, 4000, getTimerInterval() * 2)]]

    [[        auto needsUpdateTestValue = true;

        if (! needsUpdate.compare_exchange_strong (needsUpdateTestValue, false))]]
    [[        auto needsUpdateTestValue = true;

        if (! tree.isValid() || ! needsUpdate.compare_exchange_strong (needsUpdateTestValue, false))]])

if(WIN32)
    return()
endif()

# The message thread that JUCE's Linux wrappers run while no editor borrows the host's loop. As it comes, it looks
# for work a thousand times a second in every process that loads us. Here it sleeps until a message or an event
# arrives, and an event of its own wakes it when it is to stop: a message would not do, since JUCE refuses to post
# any once the thread's owner has stopped the dispatch loop.

# Waiting must not hold the loop's lock: a VST3 editor that attaches lists the loop's files under it, and would wait
# for the next event before the thread could be stopped. What is registered meanwhile is watched from the next wait,
# which ends after two seconds at the latest. The files are copied to the stack, as a wait that needed memory could
# end the thread.
# A message that finds no room in the queue is refused, as a message to a queue that has gone is, and does not end
# the host from a function that JUCE declares noexcept.
kestrune_patch_juce(juce_events native/juce_linux_Messaging.cpp
    [[    void postMessage (MessageManager::MessageBase* const msg) noexcept
    {
        ScopedLock sl (lock);
        queue.add (msg);
]]
    [[    bool postMessage (MessageManager::MessageBase* const msg) noexcept
    {
        ScopedLock sl (lock);

        try
        {
            queue.add (msg);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
]]

    [=[            [[maybe_unused]] auto numBytes = write (getWriteHandle(), &x, 1);
        }
    }]=]
    [=[            [[maybe_unused]] auto numBytes = write (getWriteHandle(), &x, 1);
        }

        return true;
    }]=]

    [[        queue->postMessage (message);
        return true;]]
    [[        return queue->postMessage (message);]]

    [[bool sleepUntilNextEvent (int timeoutMs)
    {
        const ScopedLock sl (lock);]]
    [[bool sleepUntilNextEvent (int timeoutMs)
    {
        if (timeoutMs != 0)
        {
            std::array<pollfd, 64> watched; // far more than JUCE registers
            nfds_t numWatched = 0;

            {
                const ScopedLock sl (lock);
                numWatched = static_cast<nfds_t> (std::min (pfds.size(), watched.size()));
                std::copy_n (pfds.begin(), numWatched, watched.begin());
            }

            return poll (watched.data(), numWatched, timeoutMs) != 0;
        }

        const ScopedLock sl (lock);]])

kestrune_patch_juce(juce_audio_plugin_client utility/juce_LinuxMessageThread.h
    [[#if JUCE_LINUX || JUCE_BSD
]]
    [[#if JUCE_LINUX || JUCE_BSD

#include <sys/eventfd.h>
#include <unistd.h>
]]

    # Linux keeps a thread's name only up to 15 characters, and refuses a longer one altogether.
    [[MessageThread() : Thread ("JUCE Plugin Message Thread")
    {
        start();
    }]]
    [[MessageThread() : Thread ("JUCE Messages")
    {
        try
        {
            LinuxEventLoop::registerFdCallback (wakeUpEvent, [] (int event)
            {
                uint64_t count;
                ignoreUnused (read (event, &count, sizeof (count)));
            });
        }
        catch (...)
        {
            close (wakeUpEvent);
            throw;
        }

        start();
    }]]

    [[MessageManager::getInstance()->stopDispatchLoop();
        stop();]]
    [[MessageManager::getInstance()->stopDispatchLoop();
        stop();
        LinuxEventLoop::unregisterFdCallback (wakeUpEvent);
        close (wakeUpEvent);]]

    [[signalThreadShouldExit();
        stopThread (-1);]]
    [[signalThreadShouldExit();
        const uint64_t one = 1;
        ignoreUnused (write (wakeUpEvent, &one, sizeof (one)));
        stopThread (-1);]]

    [[if (! dispatchNextMessageOnSystemQueue (true))
                Thread::sleep (1);]]
    [[dispatchNextMessageOnSystemQueue (false);]]

    [[WaitableEvent threadInitialised;]]
    [[WaitableEvent threadInitialised;
    const int wakeUpEvent = eventfd (0, EFD_CLOEXEC | EFD_NONBLOCK);]])

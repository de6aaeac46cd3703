#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

/** Starts an instance's undo timer when a change opens an undo step, so that no timer runs between steps.

    Changes come from any thread, the audio thread included, and starting a timer takes a lock. So a change only
    raises its instance's flag and wakes this watch with one call to the kernel, which neither locks nor allocates.
    The watch is one thread for the whole process; it sleeps until it is woken and then starts the timers asked for.

    Instances share it through get(). add(), remove() and whileNoTimerStarts() are for the threads that make, stop
    and end an instance; wake() is safe on any thread.
*/
class UndoStepWatch final : private juce::Thread
{
public:
    /** An instance whose undo timer the watch may start. */
    struct Client
    {
        virtual ~Client() = default;

        /** Called on the watch's thread, once for each time that the flag was raised. */
        virtual void startUndoTimer() = 0;

        std::atomic<bool> undoTimerWanted { false };
    };

    /** The watch of this process, made for the first instance and ended with the last. Throws std::bad_alloc where
        the system has no thread or event left for it, and then nothing has changed.
    */
    static std::shared_ptr<UndoStepWatch> get();

    UndoStepWatch();
    ~UndoStepWatch() override;

    void add (Client&);
    void remove (Client&);

    /** Call after raising a client's flag. */
    void wake() noexcept;

    /** Runs `function` while the watch starts no timer. */
    template <typename Function>
    void whileNoTimerStarts (Function&& function)
    {
        const juce::ScopedLock scopedLock (clientsLock);
        function();
    }

private:
    void run() override;
    void waitUntilWoken() noexcept;
    void closeEvent() noexcept;

    juce::CriticalSection clientsLock;
    juce::Array<Client*> clients;

#ifdef _WIN32
    void* event = nullptr;
#else
    int eventDescriptor = -1;
#endif
};

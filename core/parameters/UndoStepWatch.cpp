/*
 * Runs one thread that sleeps on a kernel event and, once woken, starts the timer of each client
 * whose flag is up. A flag raised during a pass is not lost, since its wake() leaves the event
 * signalled for the next wait. The pass holds clientsLock throughout, so once remove() returns the
 * thread no longer touches that client.
 */
#include "core/parameters/UndoStepWatch.h"

#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/eventfd.h>
#include <unistd.h>
#endif

std::shared_ptr<UndoStepWatch> UndoStepWatch::get()
{
    // Not a juce::SharedResourcePointer, which would count a watch that failed to be made as made.
    static std::mutex mutex;
    static std::weak_ptr<UndoStepWatch> current;

    const std::lock_guard<std::mutex> lock (mutex);
    auto watch = current.lock();

    if (watch == nullptr)
        current = watch = std::make_shared<UndoStepWatch>();

    return watch;
}

UndoStepWatch::UndoStepWatch() : Thread ("Undo step watch")
{
#ifdef _WIN32
    // The event resets itself when a wait ends, so several wakes before that count as one.
    event = CreateEventW (nullptr, FALSE, FALSE, nullptr);
    const auto created = event != nullptr;
#else
    eventDescriptor = eventfd (0, EFD_CLOEXEC);
    const auto created = eventDescriptor >= 0;
#endif

    if (! created || ! startThread())
    {
        // The destructor does not run when the constructor throws, so the event is closed here.
        closeEvent();
        throw std::bad_alloc();
    }
}

UndoStepWatch::~UndoStepWatch()
{
    // The exit flag must be up before the wake, or the thread could find it down and sleep again,
    // and stopThread (-1) would wait for ever.
    signalThreadShouldExit();
    wake();
    stopThread (-1);
    closeEvent();
}

void UndoStepWatch::closeEvent() noexcept
{
#ifdef _WIN32
    if (event != nullptr)
        CloseHandle (event);
#else
    if (eventDescriptor >= 0)
        close (eventDescriptor);
#endif
}

void UndoStepWatch::add (Client& client)
{
    const juce::ScopedLock scopedLock (clientsLock);
    clients.add (&client);
}

void UndoStepWatch::remove (Client& client)
{
    const juce::ScopedLock scopedLock (clientsLock);
    clients.removeFirstMatchingValue (&client);
}

void UndoStepWatch::wake() noexcept
{
#ifdef _WIN32
    SetEvent (event);
#else
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write (eventDescriptor, &one, sizeof (one));
#endif
}

void UndoStepWatch::waitUntilWoken() noexcept
{
#ifdef _WIN32
    WaitForSingleObject (event, INFINITE);
#else
    // The count of wakes is read and emptied at once.
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read (eventDescriptor, &count, sizeof (count));
#endif
}

void UndoStepWatch::run()
{
    while (! threadShouldExit())
    {
        waitUntilWoken();
        const juce::ScopedLock scopedLock (clientsLock);

        for (auto* client : clients)
            if (client->undoTimerWanted.exchange (false))
                client->startUndoTimer();
    }
}

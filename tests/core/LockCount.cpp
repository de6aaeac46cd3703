/*
 * Counts a thread's lock calls by defining the pthread lock functions itself: each adds one to the
 * thread's counter and passes the call on, and countLocks returns the difference across a run.
 */
#include "tests/core/LockCount.h"

#include <dlfcn.h>
#include <pthread.h>

namespace
{
thread_local int numLocks = 0;

/** The C library's own function, which the one here stands in front of for the whole process. */
template <typename Function>
Function* next (const char* name)
{
    // RTLD_NEXT skips the definition here; a plain lookup could find it again and recurse without
    // end.
    return reinterpret_cast<Function*> (dlsym (RTLD_NEXT, name));
}
} // namespace

extern "C"
{
#pragma GCC visibility push(default)

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        static auto* const lock = next<int (pthread_mutex_t*)> ("pthread_mutex_lock");
        ++numLocks;
        return lock (mutex);
    }

    int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
    {
        static auto* const tryLock = next<int (pthread_mutex_t*)> ("pthread_mutex_trylock");
        // Counted before the outcome is known, so a failed try counts too.
        ++numLocks;
        return tryLock (mutex);
    }

    int pthread_rwlock_rdlock (pthread_rwlock_t* lock) noexcept
    {
        static auto* const readLock = next<int (pthread_rwlock_t*)> ("pthread_rwlock_rdlock");
        ++numLocks;
        return readLock (lock);
    }

    int pthread_rwlock_wrlock (pthread_rwlock_t* lock) noexcept
    {
        static auto* const writeLock = next<int (pthread_rwlock_t*)> ("pthread_rwlock_wrlock");
        ++numLocks;
        return writeLock (lock);
    }

#pragma GCC visibility pop
}

int countLocks (const std::function<void()>& function)
{
    // The counter is never reset: from 7 to 9 gives 2.
    const auto before = numLocks;
    function();
    return numLocks - before;
}

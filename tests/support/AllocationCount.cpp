#include "tests/support/AllocationCount.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

#include <dlfcn.h>
#include <sys/mman.h>

namespace
{
thread_local int numAllocations = 0;
thread_local int numStillGranted = -1; // below 0 while no failure is due
thread_local bool hasFailed = false;
thread_local bool isInsideOperatorNew = false;
thread_local bool failsOnlyOperatorNew = false;

/** Counts one allocation, and says whether it is granted. Touches only this thread's counts, and runs where
    ThreadSanitizer has yet to start (see mmap below).
*/
__attribute__ ((no_sanitize ("thread"))) bool grant (bool byOperatorNew = false) noexcept
{
    ++numAllocations;

    if (numStillGranted < 0 || (failsOnlyOperatorNew && ! byOperatorNew) || numStillGranted-- > 0)
        return true;

    hasFailed = true;
    return false;
}

void* allocate (std::size_t size)
{
    if (! grant (true))
        throw std::bad_alloc();

    isInsideOperatorNew = true;
    auto* block = std::malloc (size == 0 ? 1 : size);
    isInsideOperatorNew = false;

    if (block == nullptr)
        throw std::bad_alloc();

    return block;
}
} // namespace

// operator new is replaced too, since a sanitizer's heap cannot be made to fail. It takes its memory from malloc, so
// that one request counts once.
void* operator new (std::size_t size)
{
    return allocate (size);
}

void* operator new[] (std::size_t size)
{
    return allocate (size);
}

void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void* operator new[] (std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new (size, tag);
}

extern "C"
{
#pragma GCC visibility push(default)

#if defined(__SANITIZE_THREAD__)
    void* __interceptor_mmap (void*, size_t, int, int, int, off_t);
#endif

    // Delay lines take their pages straight from the system. ThreadSanitizer maps memory through here while it starts,
    // before it can follow any code, so this function must not be instrumented, nor wait on a guard of its own. It
    // hands a mapping to ThreadSanitizer's mmap, which forgets what it knew of the pages.
    __attribute__ ((no_sanitize ("thread"))) void* mmap (void* address, size_t length, int protection, int flags,
                                                         int file, off_t offset) noexcept
    {
        if ((flags & MAP_ANONYMOUS) != 0 && ! grant())
        {
            errno = ENOMEM;
            return MAP_FAILED;
        }

#if defined(__SANITIZE_THREAD__)
        return __interceptor_mmap (address, length, protection, flags, file, offset);
#else
        using Mmap = void*(void*, size_t, int, int, int, off_t);
        static auto* const next = reinterpret_cast<Mmap*> (dlsym (RTLD_NEXT, "mmap"));
        return next (address, length, protection, flags, file, offset);
#endif
    }

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

    void __sanitizer_malloc_hook (const volatile void*, size_t)
    {
        if (! isInsideOperatorNew)
            ++numAllocations;
    }

#else

    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    // JUCE's containers call malloc directly.
    void* malloc (size_t size) noexcept
    {
        return isInsideOperatorNew || grant() ? __libc_malloc (size) : nullptr;
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        return grant() ? __libc_calloc (count, size) : nullptr;
    }

    void* realloc (void* block, size_t size) noexcept
    {
        return grant() ? __libc_realloc (block, size) : nullptr;
    }

#endif

#pragma GCC visibility pop
}

int countAllocations (const std::function<void()>& function)
{
    const auto before = numAllocations;
    function();
    return numAllocations - before;
}

bool failAllocationAfter (int numToGrant, const std::function<void()>& function)
{
    numStillGranted = numToGrant;
    hasFailed = false;
    function();
    numStillGranted = -1;
    return std::exchange (hasFailed, false);
}

bool failOperatorNewAfter (int numToGrant, const std::function<void()>& function)
{
    failsOnlyOperatorNew = true;
    const auto failed = failAllocationAfter (numToGrant, function);
    failsOnlyOperatorNew = false;
    return failed;
}

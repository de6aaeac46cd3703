#include "tests/support/AllocationCount.h"

#include <cstdlib>

namespace
{
thread_local int numAllocations = 0;
}

// JUCE's containers call malloc directly, so replacing operator new would miss them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" __attribute__ ((visibility ("default"))) void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++numAllocations;
}

#else

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

#pragma GCC visibility push(default)

    void* malloc (size_t size) noexcept
    {
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }

#pragma GCC visibility pop
}

#endif

int countAllocations (const std::function<void()>& function)
{
    const auto before = numAllocations;
    function();
    return numAllocations - before;
}

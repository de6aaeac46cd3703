/*
 * Stands in for operator new, mmap and, outside sanitizer builds, the malloc family, so that a
 * test can count requests for memory and make a chosen one fail. The replacements ask takeTurn,
 * then either go on to the underlying allocator or report failure in the way their own interface
 * prescribes. The count, the number due to fail, the step and the record are kept per thread; only
 * the range of code that may fail is shared between threads. Requests count only while counting is
 * on, which ModuleCall and HostCode switch, and no Aside is open.
 */
#include "tests/allocation/AllocationSeam.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTRUNE_SANITIZER_HEAP 1 // which keeps malloc for itself
#else
#define KESTRUNE_SANITIZER_HEAP 0
#endif

using namespace AllocationSeam;

namespace
{
// Initialised without code, so that they can be read before the program's own start-up has run.
thread_local bool counting = false;
// Overrides counting: while it is set, requests go through unnumbered and unrecorded, even inside
// a ModuleCall opened later.
thread_local bool aside = false;
thread_local long numCounted = 0;
// Counts from 1, as numCounted does, so 0 lets nothing fail.
thread_local long failingNumber = 0;
// With -1 the failure may fall in any step numbered from 0 up.
thread_local int failingStep = -1;
thread_local int currentStep = 0;
thread_local Request* records = nullptr;
thread_local long recordCapacity = 0;

// The code whose allocations may fail; all code where both ends are null.
std::atomic<const void*> failableFrom { nullptr }, failableTo { nullptr };

/** Says whether this allocation may go ahead. */
bool takeTurn (std::size_t size, Kind kind, const void* caller) noexcept
{
    if (! counting || aside)
        return true;

    ++numCounted;

    // Written before the decision, so a request about to fail is in the record too. Request 1 goes
    // to index 0; those beyond the capacity are counted but not kept.
    if (records != nullptr && numCounted <= recordCapacity)
        records[numCounted - 1] = { size, caller, kind, currentStep };

    if (numCounted != failingNumber)
        return true;

    // A failure that the script's later steps would meet comes not at all.
    if (failingStep >= 0 && currentStep > failingStep)
        return failingNumber = 0, true;

    // Where an earlier step, or other code, asks for memory first, the next request of the code that may fail
    // fails instead.
    const auto* from = failableFrom.load (std::memory_order_relaxed);

    // After reset (3, 2), a third request made in step 1 goes ahead and failingNumber becomes 4.
    // If the fourth comes in step 2 from failable code, it fails; if it comes in step 3,
    // failingNumber drops to 0 and nothing fails.
    if (currentStep < failingStep
        || (from != nullptr && (caller < from || caller >= failableTo.load (std::memory_order_relaxed))))
        return ++failingNumber, true;

    // To see in the report of a trial that fails where it met its failure: KESTRUNE_ALLOCATION_BACKTRACE=1.
    if (std::getenv ("KESTRUNE_ALLOCATION_BACKTRACE") != nullptr)
    {
        // backtrace may itself allocate, which leads back into takeTurn. The flag was false on
        // arrival here, so plain false restores it afterwards.
        aside = true;
        void* frames[48];
        backtrace_symbols_fd (frames, backtrace (frames, 48), STDERR_FILENO);
        aside = false;
    }

    return false;
}

// A macro, because the address must be taken in the replacement itself: inside a helper it would
// name the replacement as the caller, and the range check would judge the wrong code.
#define KESTRUNE_CALLER __builtin_return_address (0)
} // namespace

// The C library's own entry points. Calling malloc from its replacement would recurse without end,
// and calling it from operator new would count one request twice.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void* __libc_valloc (std::size_t);
    void* __libc_pvalloc (std::size_t);
}

namespace
{
void* takeFromHeap (std::size_t size) noexcept
{
#if KESTRUNE_SANITIZER_HEAP
    return std::malloc (size);
#else
    return __libc_malloc (size);
#endif
}

void* takeAlignedFromHeap (std::size_t alignment, std::size_t size) noexcept
{
#if KESTRUNE_SANITIZER_HEAP
    void* block = nullptr;
    return posix_memalign (&block, alignment, size) == 0 ? block : nullptr;
#else
    return __libc_memalign (alignment, size);
#endif
}

void* newOrNull (std::size_t size, const void* caller) noexcept
{
    // malloc (0) may return null, which newOrThrow would take for a failure, hence at least one
    // byte. The record still gets the size asked for.
    return takeTurn (size, Kind::operatorNew, caller) ? takeFromHeap (size == 0 ? 1 : size) : nullptr;
}

void* alignedNewOrNull (std::size_t size, std::align_val_t alignment, const void* caller) noexcept
{
    // posix_memalign rejects alignments below the size of a pointer, so with 8-byte pointers an
    // alignment of 4 becomes 8.
    const auto bytes = std::max ((std::size_t) alignment, sizeof (void*));
    return takeTurn (size, Kind::operatorNew, caller) ? takeAlignedFromHeap (bytes, size == 0 ? 1 : size) : nullptr;
}

void* newOrThrow (std::size_t size, const void* caller)
{
    if (auto* block = newOrNull (size, caller))
        return block;

    throw std::bad_alloc();
}

void* alignedNewOrThrow (std::size_t size, std::align_val_t alignment, const void* caller)
{
    if (auto* block = alignedNewOrNull (size, alignment, caller))
        return block;

    throw std::bad_alloc();
}
} // namespace

Counting AllocationSeam::takeCounting() noexcept
{
    return { numCounted, failingNumber, failingStep, currentStep, records, recordCapacity };
}

// Carries a count over to the calling thread. The values are copied, so the thread they came from
// sees later progress only if they are taken and handed back; the record array, however, is shared
// by pointer.
void AllocationSeam::continueCounting (const Counting& from) noexcept
{
    numCounted = from.numCounted;
    failingNumber = from.failingNumber;
    failingStep = from.failingStep;
    currentStep = from.step;
    records = from.records;
    recordCapacity = from.capacity;
}

#pragma GCC visibility push(default)

// The replacements are exported even in a build with hidden visibility, since other modules' calls
// can only bind to visible symbols.
void* operator new (std::size_t size)
{
    return newOrThrow (size, KESTRUNE_CALLER);
}
void* operator new[] (std::size_t size)
{
    return newOrThrow (size, KESTRUNE_CALLER);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return newOrNull (size, KESTRUNE_CALLER);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return newOrNull (size, KESTRUNE_CALLER);
}

void* operator new (std::size_t size, std::align_val_t alignment)
{
    return alignedNewOrThrow (size, alignment, KESTRUNE_CALLER);
}

void* operator new[] (std::size_t size, std::align_val_t alignment)
{
    return alignedNewOrThrow (size, alignment, KESTRUNE_CALLER);
}

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return alignedNewOrNull (size, alignment, KESTRUNE_CALLER);
}

void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return alignedNewOrNull (size, alignment, KESTRUNE_CALLER);
}

extern "C"
{
    // As the system does when the address space has run out.
    void* mmap (void* address, std::size_t length, int protection, int flags, int descriptor, off_t offset)
    {
        if (! takeTurn (length, Kind::pages, KESTRUNE_CALLER))
        {
            errno = ENOMEM;
            return MAP_FAILED;
        }

        // The raw system call, as mmap here would call itself. On failure syscall sets errno and
        // returns -1, which as a pointer is MAP_FAILED.
        return reinterpret_cast<void*> (syscall (SYS_mmap, address, length, protection, flags, descriptor, offset));
    }

#if ! KESTRUNE_SANITIZER_HEAP
    void* malloc (std::size_t size) noexcept
    {
        if (! takeTurn (size, Kind::malloc, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        if (! takeTurn (count * size, Kind::calloc, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        // Both factors go on unmultiplied, so that the library can make its own overflow check.
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size) noexcept
    {
        // When the turn is refused, the old block is untouched and still belongs to the caller.
        if (! takeTurn (size, Kind::realloc, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_realloc (block, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        if (! takeTurn (size, Kind::aligned, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        if (! takeTurn (size, Kind::aligned, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        // Invalid alignments are turned away before they count as requests: 24 & 23 is 16, so 24
        // is refused, while 16 & 15 is 0. Errors are returned, not put in errno, and *result is
        // left alone.
        if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        if (! takeTurn (size, Kind::aligned, KESTRUNE_CALLER))
            return ENOMEM;

        auto* block = __libc_memalign (alignment, size);

        if (block == nullptr)
            return ENOMEM;

        *result = block;
        return 0;
    }

    void* valloc (std::size_t size) noexcept
    {
        if (! takeTurn (size, Kind::aligned, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_valloc (size);
    }

    void* pvalloc (std::size_t size) noexcept
    {
        if (! takeTurn (size, Kind::aligned, KESTRUNE_CALLER))
            return errno = ENOMEM, nullptr;

        return __libc_pvalloc (size);
    }
#endif
}

#pragma GCC visibility pop

namespace AllocationSeam
{
const char* nameOf (Kind kind) noexcept
{
    switch (kind)
    {
        case Kind::malloc: return "malloc";
        case Kind::calloc: return "calloc";
        case Kind::realloc: return "realloc";
        case Kind::aligned: return "aligned";
        case Kind::operatorNew: return "new";
        case Kind::pages: return "mmap";
    }

    return "?";
}

// False in sanitizer builds, where only operator new and mmap are counted.
bool replacesMalloc() noexcept
{
    return ! KESTRUNE_SANITIZER_HEAP;
}

// Leaves the current step and the record array as they are; the next counted request overwrites
// the record from index 0.
void reset (long failing, int step) noexcept
{
    numCounted = 0;
    failingNumber = failing;
    failingStep = step;
}

// The range includes codeFrom but not codeTo, and holds for all threads.
void failOnlyWithin (const void* codeFrom, const void* codeTo) noexcept
{
    failableTo = codeTo;
    failableFrom = codeFrom;
}

long count() noexcept
{
    return numCounted;
}

bool hasFailed() noexcept
{
    // A postponed failure keeps failingNumber one ahead of the count, and a dropped one sets it to
    // 0, so neither reads as having failed.
    return failingNumber > 0 && numCounted >= failingNumber;
}

// Only the pointer is kept, so the array must outlive the counting or be taken away with a null
// pointer.
void record (Request* requests, long capacity) noexcept
{
    records = requests;
    recordCapacity = capacity;
}

void setStep (int step) noexcept
{
    currentStep = step;
}

// previous is initialised through flag, so flag must be declared first in the class. A scope must
// end on the thread that opened it, as the reference is to that thread's flag.
FlagScope::FlagScope (bool& threadFlag, bool value) noexcept : flag (threadFlag), previous (std::exchange (flag, value))
{
}

FlagScope::~FlagScope()
{
    flag = previous;
}

// Scopes nest: a HostCode inside a ModuleCall stops the counting, and its end sets it going again.
ModuleCall::ModuleCall() noexcept : FlagScope (counting, true) {}
Aside::Aside() noexcept : FlagScope (aside, true) {}
HostCode::HostCode() noexcept : FlagScope (counting, false) {}
} // namespace AllocationSeam

#pragma once

#include <cstddef>

/** Fails one chosen allocation of the calling thread, as a system out of memory would, and counts the others.

    The program replaces every global operator new and delete, mmap and, where no sanitizer brings its own heap,
    malloc and its kin, and exports them (AllocationSeam.map), so that a module loaded later binds to them too. Only
    allocations made while the thread is inside a call into the module count; what the host does itself, in its own
    code or in a callback from the module, never fails.
*/
namespace AllocationSeam
{
enum class Kind : unsigned char
{
    malloc,
    calloc,
    realloc,
    aligned,
    operatorNew,
    pages
};

const char* nameOf (Kind) noexcept;

/** Whether malloc and its kin are replaced; under a sanitizer only operator new and mmap are. */
bool replacesMalloc() noexcept;

/** One allocation made inside a call into the module. */
struct Request
{
    std::size_t size;
    const void* caller;
    Kind kind;
    int step;
};

/** Numbers from 1 the allocations that count from now on. The one numbered `failing` fails; 0 fails none.

    Where the message thread takes its turns at other times than in the census, a step may ask for more or fewer
    allocations than it did there. Given the step that the census met the failure in, the failure stays there: the
    first request of that step fails where the number comes earlier, and none where it comes later.
*/
void reset (long failing, int step = -1) noexcept;

/** From now on only the code between the two addresses may meet the failure: where other code asks for memory at
    the number that is to fail, the next request of that code fails instead. Two nulls let any code meet it again.
*/
void failOnlyWithin (const void* codeFrom, const void* codeTo) noexcept;

/** How many allocations have counted since reset(). */
long count() noexcept;

/** Whether the allocation chosen to fail has been reached. */
bool hasFailed() noexcept;

/** Keeps the requests that count, up to `capacity` of them, in `requests`, or stops keeping them (nullptr). */
void record (Request* requests, long capacity) noexcept;

/** The step that further requests are marked with. */
void setStep (int) noexcept;

/** The calling thread's count, its failure to come and its records, for another thread to take over while this one
    waits for it, as a host's thread calls the module for the host's.
*/
struct Counting
{
    long numCounted, failingNumber;
    int failingStep, step;
    Request* records;
    long capacity;
};

Counting takeCounting() noexcept;
void continueCounting (const Counting&) noexcept;

/** Sets one of the calling thread's flags for as long as it lives, and then puts it back. */
class FlagScope
{
public:
    FlagScope (const FlagScope&) = delete;
    FlagScope& operator= (const FlagScope&) = delete;

protected:
    FlagScope (bool& threadFlag, bool value) noexcept;
    ~FlagScope();

private:
    bool& flag;
    bool previous;
};

/** Makes the thread's allocations count for as long as it lives, unless a HostCode is nested inside. */
struct ModuleCall : FlagScope
{
    ModuleCall() noexcept;
};

/** Calls into the module that the test makes beside the script, such as saving a state to compare: none of their
    allocations count.
*/
struct Aside : FlagScope
{
    Aside() noexcept;
};

/** The host's own work in a callback from the module: its allocations never count. */
struct HostCode : FlagScope
{
    HostCode() noexcept;
};
} // namespace AllocationSeam

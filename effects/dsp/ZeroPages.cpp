/*
 * Maps zeroed pages for a number of samples and gives them back when their owner goes.
 */
#include "effects/dsp/ZeroPages.h"

#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace
{
void* mapPages (std::size_t numBytes) noexcept
{
#ifdef _WIN32
    return VirtualAlloc (nullptr, numBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    auto* pages = mmap (nullptr, numBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // MAP_FAILED is not null, so it is translated for the constructor's single check.
    return pages == MAP_FAILED ? nullptr : pages;
#endif
}
} // namespace

ZeroPages::ZeroPages (int numSamples)
{
    // A mapping of 0 bytes would fail; here samples stays null instead.
    if (numSamples <= 0)
        return;

    const auto numBytes = (std::size_t) numSamples * sizeof (float);
    samples = { static_cast<float*> (mapPages (numBytes)), Release { numBytes } };

    if (samples == nullptr)
        throw std::bad_alloc();
}

void ZeroPages::Release::operator() (float* pages) const noexcept
{
#ifdef _WIN32
    // MEM_RELEASE requires a size of 0 and frees the whole reservation, while munmap needs the
    // length, which is why Release carries numBytes.
    VirtualFree (pages, 0, MEM_RELEASE);
#else
    munmap (pages, numBytes);
#endif
}

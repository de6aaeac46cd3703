#pragma once

#include <cstddef>
#include <memory>

/** Zeroed samples straight from the operating system, which take up no memory until they are written.

    A slot's store for the delay lines of its effects is a few MB, and most of it is never used. The heap is no
    alternative: it hands out recycled blocks, which must be filled with zeros.
*/
class ZeroPages
{
public:
    ZeroPages() = default;

    /** Throws std::bad_alloc if the address space has run out. None for 0 samples. */
    explicit ZeroPages (int numSamples);

    float* data() const noexcept { return samples.get(); }
    int size() const noexcept
    {
        return samples == nullptr ? 0 : (int) (samples.get_deleter().numBytes / sizeof (float));
    }

    /** Gives the pages back before it asks for new ones, so that the old and the new never take address space at
        once. Throws as the constructor does, and then holds none.
    */
    void renew (int numSamples)
    {
        *this = {};
        *this = ZeroPages (numSamples);
    }

private:
    struct Release
    {
        void operator() (float*) const noexcept;
        std::size_t numBytes;
    };

    std::unique_ptr<float, Release> samples;
};

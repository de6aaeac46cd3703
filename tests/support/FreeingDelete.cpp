/*
 * Replaces the global operator delete in its plain, array, sized, aligned and nothrow forms, so
 * that whichever one the compiler picks, the block ends in the same heap.
 */
#include <cstdlib>
#include <new>

/*  The programs that replace operator new take its memory from malloc (AllocationCount.cpp, AllocationSeam.cpp), so
    every operator delete gives it back with free.
*/

#pragma GCC visibility push(default)

void operator delete (void* block) noexcept
{
    // Deleting null needs no test here, since free ignores it.
    std::free (block);
}
void operator delete[] (void* block) noexcept
{
    std::free (block);
}
void operator delete (void* block, std::size_t) noexcept
{
    // The size goes unused, as free finds the extent of a block by itself.
    std::free (block);
}
void operator delete[] (void* block, std::size_t) noexcept
{
    std::free (block);
}
void operator delete (void* block, const std::nothrow_t&) noexcept
{
    // A nothrow new expression calls this form when the constructor throws.
    std::free (block);
}
void operator delete[] (void* block, const std::nothrow_t&) noexcept
{
    std::free (block);
}
void operator delete (void* block, std::align_val_t) noexcept
{
    // Memory from aligned_alloc also goes back through free, so the alignment is not needed.
    std::free (block);
}
void operator delete[] (void* block, std::align_val_t) noexcept
{
    std::free (block);
}
void operator delete (void* block, std::size_t, std::align_val_t) noexcept
{
    std::free (block);
}
void operator delete[] (void* block, std::size_t, std::align_val_t) noexcept
{
    std::free (block);
}
void operator delete (void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free (block);
}
void operator delete[] (void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free (block);
}

#pragma GCC visibility pop

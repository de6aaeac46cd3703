#pragma once

#include <fstream>
#include <malloc.h>
#include <unistd.h>

/** The memory that this process holds, without the freed heap that the allocator could give back. */
inline double residentMegabytes()
{
    malloc_trim (0);

    long totalPages = 0, residentPages = 0;
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    return (double) (residentPages * sysconf (_SC_PAGESIZE)) / 1.0e6;
}

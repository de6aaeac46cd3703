#pragma once

#include <fstream>
#include <malloc.h>
#include <unistd.h>

/** The memory that this process holds and the address space that it takes, without the freed heap that the
    allocator could give back. A 32-bit host has only 2 to 4 GB of address space, however little of it is used.
*/
inline std::pair<double, double> residentAndAddressSpaceMegabytes()
{
    malloc_trim (0);

    long totalPages = 0, residentPages = 0;
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    const auto pageMegabytes = (double) sysconf (_SC_PAGESIZE) / 1.0e6;
    return { (double) residentPages * pageMegabytes, (double) totalPages * pageMegabytes };
}

inline double residentMegabytes()
{
    return residentAndAddressSpaceMegabytes().first;
}

inline double addressSpaceMegabytes()
{
    return residentAndAddressSpaceMegabytes().second;
}

#pragma once

#include <functional>

/** How many times the calling thread takes memory from the heap while it runs the function. */
int countAllocations (const std::function<void()>&);

/** Makes the calling thread's allocation after the next `numToGrant` fail as it would with no memory left: operator
    new throws std::bad_alloc, and malloc and its kin (where no sanitizer brings its own heap) and anonymous mmap
    return nothing. Other threads are not touched. Returns whether the failure came to pass while the function ran,
    and lets every allocation succeed again afterwards.
*/
bool failAllocationAfter (int numToGrant, const std::function<void()>&);

/** The same for operator new alone, with which our code and JUCE's make their objects: the display's own library,
    which cannot survive a failure of its malloc, never meets the failure.
*/
bool failOperatorNewAfter (int numToGrant, const std::function<void()>&);

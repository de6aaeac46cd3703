#pragma once

#include <functional>

/** How many times the calling thread takes memory from the heap while it runs the function. */
int countAllocations (const std::function<void()>&);

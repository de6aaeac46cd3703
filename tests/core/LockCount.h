#pragma once

#include <functional>

/** How many times the calling thread takes a mutex or a reader-writer lock while it runs the function. */
int countLocks (const std::function<void()>&);

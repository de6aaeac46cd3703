#pragma once

#include <atomic>

/** Counts, for the whole process, the calls that an exception cut short, as where memory ran out. Such a call may
    have left an engine with other values than its parameters hold, or without blocks that it should have played, and
    no instance can tell whether it was one of them. So an instance that finds the count changed makes its engine
    anew at its next preparation (KestruneAudioProcessor::prepareToPlay).
*/
namespace FailedCalls
{
inline std::atomic<unsigned> count { 0 };

inline void note() noexcept
{
    ++count;
}
} // namespace FailedCalls

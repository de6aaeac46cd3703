#pragma once

#include "core/engine/FailedCalls.h"

#include <juce_audio_processors/juce_audio_processors.h>

/*  What JUCE's wrappers, as WrapperPatches.cmake changes them, call of ours where a host calls them. */

/** Restores a host's state for the VST3 wrapper, which must tell the host whether that worked. A state that is not
    taken changes nothing. Defined in PluginEntry.cpp.
*/
bool restorePluginState (juce::AudioProcessor&, const void* data, int sizeInBytes);

/** No exception may reach a host: across the C interface it is undefined behaviour, and most hosts die of it. So
    every entry point runs its work through one of these, and answers as its format allows when the work throws.
    A call cut short is counted, so that the instances make their engines anew (FailedCalls.h).
*/
namespace HostBoundary
{
/** Returns what the call returns, or `outOfMemory` or `otherwise` where it threw. */
template <typename Result, typename Call>
Result answer (Call&& call, Result outOfMemory, Result otherwise) noexcept
{
    try
    {
        return call();
    }
    catch (const std::bad_alloc&)
    {
        FailedCalls::note();
        return outOfMemory;
    }
    catch (...)
    {
        FailedCalls::note();
        return otherwise;
    }
}

/** Returns what the call returns, or `refusal` where it threw. */
template <typename Result, typename Call>
Result answer (Call&& call, Result refusal) noexcept
{
    return answer (std::forward<Call> (call), refusal, refusal);
}

/** Runs a call that answers nothing, and then `onFailure` where it threw. */
template <typename Call, typename OnFailure>
void run (Call&& call, OnFailure&& onFailure) noexcept
{
    try
    {
        call();
    }
    catch (...)
    {
        FailedCalls::note();
        onFailure();
    }
}

/** Copies each input channel to the output channel of its number where the two differ, and clears the others, as a
    block that cannot be played passes through.
*/
template <typename Sample>
void passThrough (Sample* const* inputs, int numInputs, Sample* const* outputs, int numOutputs, int numSamples) noexcept
{
    for (int channel = 0; channel < numOutputs && outputs != nullptr; ++channel)
    {
        auto* output = outputs[channel];
        const auto* input = channel < numInputs && inputs != nullptr ? inputs[channel] : nullptr;

        if (output == nullptr || output == input || numSamples <= 0)
            continue;

        if (input != nullptr)
            std::copy (input, input + numSamples, output);
        else
            std::fill (output, output + numSamples, Sample());
    }
}
} // namespace HostBoundary

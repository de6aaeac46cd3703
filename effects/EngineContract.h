#pragma once

#include "effects/dsp/DelayMemory.h"

#include <tuple>
#include <type_traits>

/*  What the life cycles of the effects need of an Engine, so that an engine that lacks a member fails to compile with
    a sentence that names it. Each base checks what it calls.
*/
namespace EngineContract
{
template <typename Engine>
constexpr bool isBuiltFromRate =
    std::is_constructible_v<Engine, float> || std::is_constructible_v<Engine, float, DelayMemory&>;

/** True where Call<Engine> names a valid call. */
template <template <typename> typename Call, typename Engine, typename = void>
struct canCall : std::false_type
{
};

template <template <typename> typename Call, typename Engine>
struct canCall<Call, Engine, std::void_t<Call<Engine>>> : std::true_type
{
};

template <typename Engine>
using SetSampleRateCall = decltype (std::declval<Engine&>().setSampleRate (0.0f));

template <typename Engine>
using GrowBuffersCall = decltype (std::declval<Engine&>().growBuffers (0));

template <typename Engine>
using ResetCall = decltype (std::declval<Engine&>().reset());

/** process (samples, numSamples, ...) for a channel, or process (left, right, numSamples) for both. */
template <typename Engine, typename Arguments, typename = void>
struct hasProcess : std::false_type
{
};

template <typename Engine, typename... Arguments>
struct hasProcess<Engine, std::tuple<Arguments...>,
                  std::void_t<decltype (std::declval<Engine&>().process (std::declval<Arguments>()...))>>
    : std::true_type
{
};

/** What every base needs. */
template <typename Engine>
constexpr bool check()
{
    static_assert (isBuiltFromRate<Engine>,
                   "an Engine is built from a sample rate (float), or from a sample rate and a DelayMemory&");
    static_assert (canCall<SetSampleRateCall, Engine>::value, "an Engine needs setSampleRate (float)");
    static_assert (canCall<GrowBuffersCall, Engine>::value, "an Engine needs growBuffers (int numSamples)");
    static_assert (canCall<ResetCall, Engine>::value, "an Engine needs reset()");
    return true;
}
} // namespace EngineContract

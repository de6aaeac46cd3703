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

template <typename Engine, typename = void>
struct hasSetSampleRate : std::false_type
{
};

template <typename Engine>
struct hasSetSampleRate<Engine, std::void_t<decltype (std::declval<Engine&>().setSampleRate (0.0f))>> : std::true_type
{
};

template <typename Engine, typename = void>
struct hasGrowBuffers : std::false_type
{
};

template <typename Engine>
struct hasGrowBuffers<Engine, std::void_t<decltype (std::declval<Engine&>().growBuffers (0))>> : std::true_type
{
};

template <typename Engine, typename = void>
struct hasReset : std::false_type
{
};

template <typename Engine>
struct hasReset<Engine, std::void_t<decltype (std::declval<Engine&>().reset())>> : std::true_type
{
};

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
    static_assert (isBuiltFromRate<Engine>, "an Engine is built from a sample rate (float), and a DelayMemory&");
    static_assert (hasSetSampleRate<Engine>::value, "an Engine needs setSampleRate (float)");
    static_assert (hasGrowBuffers<Engine>::value, "an Engine needs growBuffers (int numSamples)");
    static_assert (hasReset<Engine>::value, "an Engine needs reset()");
    return true;
}
} // namespace EngineContract

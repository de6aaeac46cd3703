#pragma once

#include "core/parameters/ParameterIndex.h"

/** A band's slot order travels as a five-digit code: the slot numbers 1 to 5 in the order in which they run. */
namespace SlotOrder
{
constexpr int natural = 12345;

/** The slot, counted from 0, at each position. */
using Slots = std::array<int, slotsPerBand>;

/** A digit that names no slot gives an entry outside 0 to 4. */
constexpr Slots decode (int code) noexcept
{
    Slots slots {};

    for (auto position = slots.size(); position-- > 0; code /= 10)
        slots[position] = code % 10 - 1;

    return slots;
}

constexpr int encode (const Slots& slots) noexcept
{
    int code = 0;

    for (const auto slot : slots)
        code = 10 * code + slot + 1;

    return code;
}

/** The code itself if it names every slot once, and otherwise the natural order. */
inline int validated (int code) noexcept
{
    const auto slots = decode (code);
    const auto isValid =
        encode (slots) == code && std::is_permutation (slots.begin(), slots.end(), decode (natural).begin());
    return isValid ? code : natural;
}
} // namespace SlotOrder

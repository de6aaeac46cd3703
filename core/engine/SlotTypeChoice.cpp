/*
 * Keeps the type in the low five bits and the left types above them, so that one atomic step
 * changes or takes both.
 */
#include "core/engine/SlotTypeChoice.h"

bool SlotTypeChoice::choose (int newType) noexcept
{
    auto word = bits.load();

    // A failed exchange loads the current word, so each round tests and builds on fresh bits.
    do
    {
        if (typeOf (word) == newType)
            return false;
    } while (! bits.compare_exchange_weak (word, ((word | (bitOf (typeOf (word)) << typeBits)) & ~typeMask)
                                                     | (std::uint32_t) newType));

    return true;
}

SlotTypeChoice::Snapshot SlotTypeChoice::takeForBlock() noexcept
{
    const auto word = bits.fetch_and (typeMask);
    return { typeOf (word), word >> typeBits };
}

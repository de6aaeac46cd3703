#pragma once

#include "effects/EffectList.h"

#include <atomic>
#include <cstdint>

/** An effect slot's chosen type, with the effects that have been left since the last block, in one atomic word.

    Any thread may choose; the audio thread reads and clears the word once per block. Were they two reads, a block
    could play the new effect over what the old one left in the store that they share, and the old one's reset in the
    next block would then erase what the new one had written.
*/
class SlotTypeChoice
{
public:
    struct Snapshot
    {
        int type;
        std::uint32_t leftTypes; // one bit for each effect to reset
    };

    static constexpr std::uint32_t bitOf (int type) noexcept { return 1u << type; }

    int getType() const noexcept { return typeOf (bits); }

    /** From any thread. False if the type was chosen already. */
    bool choose (int newType) noexcept;

    /** The audio thread's one read per block. */
    Snapshot takeForBlock() noexcept;

private:
    static constexpr int typeBits = 5;
    static constexpr std::uint32_t typeMask = (1u << typeBits) - 1u;
    static_assert (EffectType::count <= (int) typeMask && EffectType::count + typeBits <= 32);

    static int typeOf (std::uint32_t word) noexcept { return (int) (word & typeMask); }

    std::atomic<std::uint32_t> bits { EffectType::none };
};

#pragma once

#include <atomic>

/** A control's value that one thread sets while the audio thread reads it, once a block.

    The value stands alone, so it crosses relaxed: on x86 that is the same load and store as a plain field. A value
    that is derived together with others crosses in a ControlSet instead.
*/
template <typename Value>
class ControlValue
{
public:
    constexpr ControlValue (Value initialValue) noexcept : value (initialValue) {}

    ControlValue& operator= (Value newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    operator Value() const noexcept { return value.load (std::memory_order_relaxed); }

private:
    std::atomic<Value> value;
};

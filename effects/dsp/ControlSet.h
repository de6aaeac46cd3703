#pragma once

#include <array>
#include <atomic>

/** The points on a control's way to the thread that derives from it, where a test may hold a thread. */
enum class ControlCrossing
{
    stored, // a control's new value is stored, and its change is not yet announced
    read    // the values are read for a derivation, and what is derived from them is not yet in use
};

/** Called at each point while a test sets it; null otherwise. */
inline std::atomic<void (*) (ControlCrossing)> whileControlsCross { nullptr };

/** The controls that one set of derived values is made of, such as a compressor's curve from its threshold and ratio.

    Any thread may set a control. The thread that uses the derived set (the audio thread, or the time between blocks)
    derives it, and only there: a set derived on the thread that moved a control could join a new value of one control
    to an old one of another, or to an old sample rate, and keep that mixture until the control moved again. Each value
    is stored before its change is announced, and the announcement is taken before the values are read, so that the
    next derivation after any storm of changes is made from the last value of every control.
*/
template <typename Control, std::size_t numControls>
class ControlSet
{
public:
    /** The values of one derivation, by control. */
    class Values
    {
    public:
        float operator[] (Control control) const noexcept { return values[(std::size_t) control]; }

    private:
        friend class ControlSet;
        std::array<float, numControls> values;
    };

    enum class First
    {
        derivation, // the first call of deriveIfChanged() derives from the initial values
        change      // nothing is derived before a control has been set
    };

    explicit ControlSet (const std::array<float, numControls>& initialValues, First first = First::derivation) noexcept
        : changed (first == First::derivation)
    {
        for (std::size_t i = 0; i < numControls; ++i)
            controls[i].store (initialValues[i], std::memory_order_relaxed);
    }

    void set (Control control, float value) noexcept
    {
        controls[(std::size_t) control].store (value, std::memory_order_relaxed);
        pauseAt (ControlCrossing::stored);
        announceChange();
    }

    /** Something else that the set is derived from has changed, such as the sample rate. */
    void announceChange() noexcept { changed.store (true, std::memory_order_release); }

    /** Calls derive (values) with the latest values where anything has changed since the last derivation. */
    template <typename Derive>
    void deriveIfChanged (Derive&& derive) noexcept
    {
        if (! changed.load (std::memory_order_relaxed) || ! changed.exchange (false, std::memory_order_acquire))
            return;

        Values latest;

        for (std::size_t i = 0; i < numControls; ++i)
            latest.values[i] = controls[i].load (std::memory_order_relaxed);

        pauseAt (ControlCrossing::read);
        derive (latest);
    }

private:
    static void pauseAt (ControlCrossing point) noexcept
    {
        if (const auto hook = whileControlsCross.load (std::memory_order_relaxed))
            hook (point);
    }

    std::array<std::atomic<float>, numControls> controls;
    std::atomic<bool> changed;
};

/*
 * Backs a juce::Value with a source whose var is read and written under a lock. A set that changes
 * the value triggers the notifier, which tells the listeners later, so sets in quick succession
 * may reach them as one call.
 */
#include "core/parameters/ThreadSafeValue.h"

namespace
{
class ThreadSafeSource final : public juce::Value::ValueSource
{
public:
    explicit ThreadSafeSource (const juce::var& initialValue) : value (initialValue) {}

    juce::var getValue() const override
    {
        const juce::ScopedLock scopedLock (lock);
        return value;
    }

    void setValue (const juce::var& newValue) override
    {
        const juce::ScopedLock scopedLock (lock);

        // A change of type alone, such as from 1 to 1.0, counts as a change too.
        if (! newValue.equalsWithSameType (value))
        {
            value = newValue;
            notifier.triggerAsyncUpdate();
        }
    }

private:
    /** The base's own asynchronous notification reads its listener list on the calling thread. */
    struct Notifier final : ::juce::AsyncUpdater
    {
        explicit Notifier (ValueSource& owner) : source (owner) {}
        void handleAsyncUpdate() override { source.sendChangeMessage (true); }

        ValueSource& source;
    };

    juce::CriticalSection lock;
    juce::var value;
    Notifier notifier { *this };
};
} // namespace

juce::Value makeThreadSafeValue (const juce::var& initialValue)
{
    return juce::Value (new ThreadSafeSource (initialValue));
}

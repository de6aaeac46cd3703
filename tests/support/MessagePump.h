#pragma once

#include <juce_events/juce_events.h>

/** Runs the message loop until the condition holds, and says whether it did so in time. */
[[nodiscard]] inline bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

/** Delivers every message that has been posted so far. */
inline void deliverPendingMessages()
{
    auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    juce::ignoreUnused (pumpUntil ([&] { return *delivered; }));
}

#include "effects/delay/DelayTime.h"

DelayTime::DelayTime (float sampleRate, const Character& characterToUse) noexcept
    : character (characterToUse),
      timeRamp (sampleRate, 0.0f, character.timeRampSeconds),
      feedbackDip (sampleRate, 0.0f, character.firstDipRampSeconds),
      timeKnob (character.firstTimeKnob)
{
    updateTime();
}

void DelayTime::setSampleRate (float sampleRate) noexcept
{
    timeRamp.setSampleRate (sampleRate);
    feedbackDip.reset (sampleRate, character.dipRampSeconds);
}

void DelayTime::setTimeKnob (float x) noexcept
{
    timeKnob = x;
    updateTime();
}

void DelayTime::setSync (bool shouldSync) noexcept
{
    sync = shouldSync;
    updateTime();
}

void DelayTime::setTempo (float newBpm) noexcept
{
    if (newBpm > 0.0f && newBpm != bpm)
    {
        bpm = newBpm;
        updateTime();
    }
}

void DelayTime::reset() noexcept
{
    sync = false;
    setTimeKnob (0.5f);
}

float DelayTime::getNextFeedbackDip() noexcept
{
    const auto dip = feedbackDip.getNextValue();

    if (! feedbackDip.isSmoothing())
        feedbackDip.setTargetValue (1.0f);

    return dip;
}

void DelayTime::updateTime() noexcept
{
    constexpr float shortestNoteSeconds = 0.03f;

    timeRamp.setTargetValue (sync
                                 ? juce::jlimit (shortestNoteSeconds, longestSeconds, noteLengthSeconds (timeKnob, bpm))
                                 : character.freeSeconds (timeKnob));

    dipFeedback (character.dipDepth);
}

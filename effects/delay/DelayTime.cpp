/*
 * Derives an echo's time from knob, sync switch and tempo, and dips the feedback whenever one of
 * them changes. Setters only store values and aim the dip; beginBlock() then derives the time on
 * the audio thread, before the ramps step.
 */
#include "effects/delay/DelayTime.h"

DelayTime::DelayTime (float sampleRate, const Character& characterToUse) noexcept
    : character (characterToUse),
      timeRamp (sampleRate, 0.0f, character.timeRampSeconds),
      feedbackDip (sampleRate, 0.0f, character.firstDipRampSeconds),
      controls ({ character.firstTimeKnob, 0.0f })
{
    dipFeedback (character.dipDepth);
}

void DelayTime::setSampleRate (float sampleRate) noexcept
{
    // The ramps jump to their targets, which must first take up the latest changes.
    deriveTime();
    timeRamp.setSampleRate (sampleRate);
    // From here on dips use dipRampSeconds instead of the constructor's firstDipRampSeconds.
    feedbackDip.reset (sampleRate, character.dipRampSeconds);
}

void DelayTime::setTimeKnob (float x) noexcept
{
    controls.set (Control::timeKnob, x);
    dipFeedback (character.dipDepth);
}

void DelayTime::setSync (bool shouldSync) noexcept
{
    controls.set (Control::sync, shouldSync ? 1.0f : 0.0f);
    dipFeedback (character.dipDepth);
}

void DelayTime::beginBlock (float hostBpm) noexcept
{
    // Without a reported tempo the last one stays in use, at first 120.
    if (hostBpm > 0.0f && hostBpm != bpm)
    {
        bpm = hostBpm;
        // The tempo lies outside the control set, so without this call deriveIfChanged() would not
        // notice it.
        controls.announceChange();
        dipFeedback (character.dipDepth);
    }

    deriveTime();
}

void DelayTime::reset() noexcept
{
    controls.set (Control::sync, 0.0f);
    setTimeKnob (0.5f);
}

float DelayTime::getNextFeedbackDip() noexcept
{
    const auto dip = feedbackDip.getNextValue();

    // Having reached the bottom of the dip, the ramp turns back towards full feedback.
    if (! feedbackDip.isSmoothing())
        feedbackDip.setTargetValue (1.0f);

    return dip;
}

void DelayTime::deriveTime() noexcept
{
    controls.deriveIfChanged (
        [this] (const Controls::Values& values)
        {
            constexpr float shortestNoteSeconds = 0.03f;
            const auto timeKnob = values[Control::timeKnob];

            // Only synced times are limited here, to between 0.03 and 4 s.
            timeRamp.setTargetValue (values[Control::sync] > 0.0f ? juce::jlimit (shortestNoteSeconds, longestSeconds,
                                                                                  noteLengthSeconds (timeKnob, bpm))
                                                                  : character.freeSeconds (timeKnob));
        });
}

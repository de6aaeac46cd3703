#pragma once

#include "effects/dsp/DelayLine.h"
#include "effects/dsp/LocalCopy.h"
#include "effects/dsp/OnePoleTptFilter.h"

/** The heart of Chorus, Flanger and Comb Filter: a delay line with a moving tap and a high-passed feedback input. */
class SweptDelay
{
public:
    SweptDelay (float sampleRate, double lineSeconds, float feedbackCutoffHz)
        : delayLine (sampleRate, lineSeconds), feedbackHighPass (sampleRate, feedbackCutoffHz)
    {
    }

    void setSampleRate (float sampleRate)
    {
        delayLine.setSampleRate (sampleRate);
        feedbackHighPass.setSampleRate (sampleRate);
    }

    void clear() noexcept
    {
        delayLine.clear();
        allpassTap.reset();
    }

    /** Holds the state in registers for the length of a sample loop, which reads and then writes once per sample. */
    class Loop
    {
    public:
        explicit Loop (SweptDelay& owner) noexcept
            : line (owner.delayLine), tap (owner.allpassTap), filter (owner.feedbackHighPass)
        {
        }

        float read (float delaySamples) noexcept { return tap.read (line, delaySamples); }
        void write (float input, float feedback) noexcept { line.write (filter.highPass (feedback) + input); }

    private:
        DelayLine::Head line;
        LocalCopy<AllpassTap> tap;
        LocalCopy<OnePoleTptFilter2> filter;
    };

private:
    DelayLine delayLine;
    AllpassTap allpassTap;
    OnePoleTptFilter2 feedbackHighPass;
};

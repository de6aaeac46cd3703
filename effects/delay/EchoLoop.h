#pragma once

#include "effects/delay/FeedbackCeiling.h"
#include "effects/dsp/DcBlocker.h"
#include "effects/dsp/DelayGlide.h"
#include "effects/dsp/DelayLine.h"
#include "effects/dsp/LocalCopy.h"
#include "effects/dsp/WorkBuffer.h"

/** The FB knob of Delay, EnvDelay and PingPong: from 0.01 to 0.98. */
inline float mapToEchoFeedback (float x) noexcept
{
    return fastSqrt (x) * 0.97f + 0.01f;
}

/** One channel's feedback loop: a line that a Tap reads at a gliding time, and a DC blocker on the way back in. */
template <typename Tap>
class EchoLoop
{
public:
    EchoLoop (float rate, DelayMemory& memory, double lineSeconds)
        : sampleRate (rate), glide (rate), delayLine (memory, lineSeconds)
    {
    }

    /** Empties the line, and the time glides up from 0 s again. */
    void setSampleRate (float newSampleRate)
    {
        sampleRate = newSampleRate;
        glide.setSampleRate (sampleRate);
        delayLine.setSampleRate (sampleRate);
    }

    void growBuffers (int numSamples) { glideSamples.grow (numSamples); }
    void clearLine() noexcept { delayLine.clear(); }
    void resetTap() noexcept { lineTap.reset(); }

    /** The loop, cut open for the length of one block. Each sample takes each of the three steps once. */
    class Block
    {
    public:
        Block (EchoLoop& loop, float targetSeconds, int numSamples) noexcept
            : sampleRate (loop.sampleRate),
              seconds (loop.glideSamples[0]),
              line (loop.delayLine),
              tap (loop.lineTap),
              blocker (loop.dcBlocker)
        {
            loop.glide.glideBuffer (targetSeconds, seconds, numSamples);
        }

        float read (int i) noexcept { return tap.read (line, sampleRate * seconds[i]); }
        float feedBack (float x) noexcept { return blocker.process (limitEchoFeedback (x)); }
        void write (float x) noexcept { line.write (x); }

    private:
        const float sampleRate;
        float* const seconds;
        DelayLine::Head line;
        LocalCopy<Tap> tap;
        LocalCopy<DcBlocker> blocker;
    };

    /** Runs a block with the loop closed on itself, and writes its echoes to `wet`. */
    void process (const float* input, float* wet, int numSamples, float targetSeconds, float feedback,
                  float dip) noexcept
    {
        Block loop { *this, targetSeconds, numSamples };

        for (int i = 0; i < numSamples; ++i)
        {
            const auto echo = loop.read (i);
            loop.write (loop.feedBack (feedback * echo * dip) + input[i]);
            wet[i] = echo;
        }
    }

private:
    float sampleRate;
    DelayGlide glide;
    DelayLine delayLine;
    Tap lineTap;
    DcBlocker dcBlocker;
    WorkBuffer<1> glideSamples;
};

#pragma once

#include "effects/dsp/DelayLine.h"

/** The slow sine that sways a ModulatedAllpass. Its phase moves every sample, but it is read less often. */
class ReverbSineLfo
{
public:
    ReverbSineLfo (float sampleRate, float hz) noexcept : increment (hz / sampleRate) {}

    void advance() noexcept
    {
        phase += increment;

        if (phase > 1.0f)
            phase -= 1.0f;
    }

    float getValue() const noexcept;

private:
    const float increment;
    float phase = 0.0f;
};

/** A Schroeder all-pass whose delay sways by 16 samples either way, which keeps the tank's modes from ringing. */
class ModulatedAllpass
{
public:
    /** The delay reaches longestSamples at the top of its swing. */
    ModulatedAllpass (float sampleRate, int longestSamples, float gain);

    float process (float x) noexcept
    {
        DelayLine::Head line { ring };
        lfo.advance();

        if (--countdown < 1)
        {
            position = line.locate ((excursionSeconds * lfo.getValue() + baseSeconds) * sampleRate);
            countdown = samplesPerUpdate;
        }

        const auto delayed = tap.read (line, position);
        const auto v = gain * delayed + x;
        line.write (v);
        return delayed - gain * v;
    }

private:
    static constexpr int samplesPerUpdate = 16;

    const float sampleRate, gain;
    const float excursionSeconds, baseSeconds;
    ReverbSineLfo lfo;
    DelayLine ring;
    DelayLine::Position position;
    AllpassTap tap;
    int countdown = 0;
};

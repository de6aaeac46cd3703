#pragma once

#include "effects/dsp/Approximations.h"
#include "effects/dsp/DelayMemory.h"

#include <juce_core/juce_core.h>

/** A ring of samples. A sample loop reads and writes it through a Head. */
class DelayLine
{
public:
    /** How much longer than its longest delay a ring is made, so that no read is ever held at its end. */
    static constexpr double spareSeconds = 0.01;

    /** Builds an empty ring of floor (seconds x sampleRate) samples, in pages of its own. */
    DelayLine (float sampleRate, double lengthSeconds) : samples (lengthSeconds) { setSampleRate (sampleRate); }

    /** A ring in its effect's memory, which places it and sizes it to floor (seconds x rate) samples. */
    DelayLine (DelayMemory& memory, double lengthSeconds) : samples (memory, lengthSeconds) {}

    /** Starts again with an empty ring. A ring of its own is built anew, so not for the audio thread. */
    void setSampleRate (float sampleRate);

    /** Empties the ring, touching only what has been written. */
    void clear() noexcept;

    /** A fractional delay, which lies between the samples `whole` and `whole + 1` writes ago. */
    struct Position
    {
        int whole = 0;
        float newerWeight = 0.0f;
    };

    /** Holds the ring's write position in a register for the length of a sample loop. */
    class Head
    {
    public:
        explicit Head (DelayLine& owner) noexcept
            : line (owner),
              samples (owner.samples.data()),
              length (owner.samples.size()),
              position (owner.writePosition)
        {
        }

        ~Head() { line.writePosition = position; }

        void write (float x) noexcept
        {
            samples[position] = x;

            if (++position == length)
            {
                position = 0;
                line.hasWrapped = true;
            }
        }

        /** The sample written `delay` writes ago, from 1 to the ring's length. */
        float at (int delay) const noexcept
        {
            jassert (delay >= 0 && delay <= length);
            const auto index = position - delay;
            return samples[index < 0 ? index + length : index];
        }

        /** A delay beyond the ring's reach reads its end. */
        Position locate (float delaySamples) const noexcept
        {
            const auto delay = std::min ((float) (length - 1), std::max (0.0f, delaySamples));
            const auto whole = (int) delay;
            return { whole, 1.0f - (delay - (float) whole) };
        }

        /** Reads with linear interpolation, for a read position that moves too fast for an AllpassTap. */
        float readLinear (float delaySamples) const noexcept
        {
            const auto [whole, a] = locate (delaySamples);
            return a * at (whole) + (1.0f - a) * at (whole + 1);
        }

    private:
        DelayLine& line;
        float* const samples;
        const int length;
        int position;

        JUCE_DECLARE_NON_COPYABLE (Head)
    };

private:
    DelayMemory::Part samples;
    int writePosition = 0;
    bool hasWrapped = false;
};

/** A fractional read of a DelayLine by first-order all-pass interpolation, which keeps the treble of an echo. */
class AllpassTap
{
public:
    float read (const DelayLine::Head& line, float delaySamples) noexcept
    {
        return read (line, line.locate (delaySamples));
    }

    float read (const DelayLine::Head& line, DelayLine::Position position) noexcept
    {
        // At a whole number of samples the coefficient would be 1, and the all-pass would ring at Nyquist for ever.
        constexpr float largestCoefficient = 0.999f;

        const auto a = std::min (position.newerWeight, largestCoefficient);
        const auto y = a * line.at (position.whole) + line.at (position.whole + 1) - a * state;
        state = y + antiDenormal;
        return y;
    }

    void reset() noexcept { state = 0.0f; }

private:
    float state = 0.0f;
};

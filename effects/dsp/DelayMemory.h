#pragma once

#include "effects/dsp/ZeroPages.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The samples behind an effect's delay lines and capture buffers.

    Each of them is a Part, which joins its effect's memory as it is built. The memory lays the parts out one after
    the other, in pages of its own or in a store that the effects of one slot share: only the chosen effect plays, and
    an effect that is left empties every part that it wrote, so all of them can begin at the same place. Laid out
    between blocks; the audio thread only reads and writes the samples.
*/
class DelayMemory
{
public:
    /** One run of samples, of floor (seconds x sampleRate) samples and at least one, or of ceil (seconds x sampleRate)
        and one more where `withOneSpare` is set. It lies in its effect's memory, or in a memory of its own.
    */
    class Part
    {
    public:
        Part (DelayMemory& owner, double lengthSeconds, bool withOneSpare = false);
        explicit Part (double lengthSeconds, bool withOneSpare = false);
        ~Part();

        /** A part in its effect's memory waits for the effect to lay it out; one of its own is laid out here. */
        void layOutAlone (float sampleRate);

        float* data() const noexcept { return memory.getSamples() + offset; }
        int size() const noexcept { return numSamples; }
        int sizeAt (float sampleRate) const noexcept;

    private:
        friend class DelayMemory;

        std::unique_ptr<DelayMemory> ownMemory;
        DelayMemory& memory;
        const double seconds;
        const bool hasSpare;
        int offset = 0, numSamples = 0;

        JUCE_DECLARE_NON_COPYABLE (Part)
    };

    DelayMemory() = default;

    /** How many samples the parts take together at a rate. */
    int sizeAt (float sampleRate) const noexcept;

    /** Places the parts for a rate. Pages of its own are made anew, empty, and may throw std::bad_alloc. A shared
        store must already hold sizeAt (sampleRate) samples; one that does not is refused in the same way, and the
        parts stay where they were.
    */
    void layOut (float sampleRate);

    /** From now on the parts lie in a store that the owner keeps, and keeps large enough. */
    void shareStore (const ZeroPages& store) noexcept { samples = &store; }

private:
    float* getSamples() const noexcept { return samples->data(); }

    std::vector<Part*> parts;
    ZeroPages ownPages;
    const ZeroPages* samples = &ownPages;

    JUCE_DECLARE_NON_COPYABLE (DelayMemory)
};

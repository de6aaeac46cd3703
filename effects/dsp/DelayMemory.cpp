/*
 * Places an effect's parts one after another in a single run of samples. Each part enters itself
 * in its memory's list when built and leaves it when destroyed, so the memory must outlive its
 * parts. A part has size 0 until layOut() walks that list in order and gives out offsets.
 */
#include "effects/dsp/DelayMemory.h"

#include <algorithm>
#include <cmath>
#include <new>

DelayMemory::Part::Part (DelayMemory& owner, double lengthSeconds, bool withOneSpare)
    : memory (owner), seconds (lengthSeconds), hasSpare (withOneSpare)
{
    memory.parts.push_back (this);
}

DelayMemory::Part::Part (double lengthSeconds, bool withOneSpare)
    : ownMemory (std::make_unique<DelayMemory>()), memory (*ownMemory), seconds (lengthSeconds), hasSpare (withOneSpare)
{
    memory.parts.push_back (this);
}

DelayMemory::Part::~Part()
{
    auto& list = memory.parts;
    list.erase (std::remove (list.begin(), list.end(), this), list.end());
}

void DelayMemory::Part::layOutAlone (float sampleRate)
{
    if (ownMemory != nullptr)
        ownMemory->layOut (sampleRate);
}

int DelayMemory::Part::sizeAt (float sampleRate) const noexcept
{
    // For 484.8 samples this gives 486, and without the spare 484.
    if (hasSpare)
        return (int) std::ceil (seconds * sampleRate) + 1;

    return std::max (1, (int) (seconds * sampleRate));
}

int DelayMemory::sizeAt (float sampleRate) const noexcept
{
    int total = 0;

    for (const auto* part : parts)
        total += part->sizeAt (sampleRate);

    return total;
}

void DelayMemory::layOut (float sampleRate)
{
    const auto numSamples = sizeAt (sampleRate);

    // The store is settled before any part is moved, so a throw leaves the old offsets and sizes
    // in place.
    if (samples == &ownPages)
        ownPages.renew (numSamples);
    else if (samples->size() < numSamples)
    {
        jassertfalse; // the slot sizes its store for the largest of its effects
        throw std::bad_alloc();
    }

    int offset = 0;

    for (auto* part : parts)
    {
        part->offset = offset;
        part->numSamples = part->sizeAt (sampleRate);
        offset += part->numSamples;
    }
}

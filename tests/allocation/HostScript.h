#pragma once

#include "tests/allocation/HostedInstance.h"

/** The script that every trial goes through: one instance, made, prepared at the rates that a host may send,
    played, saved, given a state and switched to other effects. Runs on the calling thread.
*/
namespace HostScript
{
enum class Phase
{
    constructing,
    automating,
    preparing,
    playing,
    saving,
    loading,
    switching,
    editing,
    operating
};

const char* nameOf (Phase);

struct Step
{
    const char* label;
    Phase phase;
    void (*run) (HostedInstance&, const juce::MemoryBlock& stateToLoad);

    /** A preparation at a rate, not at 0 Hz: where an instance that has met a failure makes its engine anew. */
    bool preparesAtARate = false;
};

/** Whether the script opens and closes the editor, which costs every trial time; only the trials of that step do. */
inline bool opensTheEditor = false;

/** Whether the script works the editor as a user does, with the pointer and the keys of the display that it has to
    itself: its menus, the save dialog, a knob, and a VST3 host's resizing. Only the trials of that step do.
*/
inline bool usesTheEditor = false;

/** Ends a trial whose editor no longer does what it did before the failure. */
constexpr int editorBroken = 9;

/** In the order in which they are taken. The first makes the instance. */
const std::vector<Step>& steps();

/** Runs the steps from `first` on, to the end. */
void runFrom (size_t first, HostedInstance&, const juce::MemoryBlock& stateToLoad);

/** How far the script's input and the host's timeline have got, so that an instance can take over there. */
struct Place
{
    juce::int64 input, timeline;
};

Place placeOf (const HostedInstance&);
void goTo (HostedInstance&, Place);

/** Gives an instance a state, as a host loads a project, and waits for what the load sends later. */
void load (HostedInstance&, const juce::MemoryBlock& state);

/** Sets all sixteen slots to effects of the first kind, or of a second kind for the state to load. */
void setSlots (HostedInstance&, bool secondKind);

/** The rate, the block size and the length at which an instance is compared with a fresh one. Its ramps and filters
    need a while to arrive where a fresh instance's are, so only the last second counts.
*/
constexpr double comparisonRate = 96000.0;
constexpr int comparisonBlockSize = 512;
#if defined(__SANITIZE_ADDRESS__)
constexpr int comparisonLength = 19200, comparedLength = 9600; // where the memory is checked, and time is dear
#else
constexpr int comparisonLength = 3 * 96000, comparedLength = 96000;
#endif

/** Prepares for the comparison and plays the same signal from the start of the timeline each time. Returns the part
    that is compared.
*/
std::pair<std::vector<float>, std::vector<float>> playForComparison (HostedInstance&);
} // namespace HostScript

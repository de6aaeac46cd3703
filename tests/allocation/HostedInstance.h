#pragma once

#include <juce_core/juce_core.h>

/** One instance of a module, driven through the entry points of its format as a host would drive it, where any call
    may meet an allocation that fails. A refused call leaves the host going on; an exception that leaves an entry point
    ends the process with exceptionLeftTheModule, after it has named the entry point on standard error.

    Every call into the module counts its allocations (AllocationSeam::ModuleCall); the host's own work does not.
*/
class HostedInstance
{
public:
    static constexpr int exceptionLeftTheModule = 3;

    /** Loads the module, which must not be loaded yet, without making an instance. */
    static std::unique_ptr<HostedInstance> load (bool vst3);

    virtual ~HostedInstance() = default;

    /** Makes the instance, and says whether the module did. Calls close() first if there is one. */
    virtual bool make() = 0;

    /** Ends the instance, if there is one. */
    virtual void close() = 0;

    bool exists() const { return made; }

    virtual void prepare (double sampleRate, int blockSize) = 0;

    /** Plays two channels in place. Parameter changes go with the block, as a host's automation does. */
    virtual void process (float* left, float* right, int numSamples) = 0;

    /** Queues a change of a parameter, by index and normalised value, for the next block. */
    void setParameter (int index, float value) { pendingChanges.push_back ({ index, value }); }

    /** Delivers the queued changes without audio. */
    virtual void flushParameters() = 0;

    virtual juce::MemoryBlock getState() = 0;
    virtual void setState (const juce::MemoryBlock&) = 0;

    /** Puts the editor into a window of the host's, sized as it asks, and says whether it is there. */
    virtual bool openEditor (unsigned long window) = 0;

    /** Lets the open editor work for a while, as a host's loop does; a VST3 editor also from another thread. */
    virtual void serveEditor() = 0;

    /** Lets the open editor take one turn of its work on this thread, as one round of a host's loop does. */
    virtual void serveEditorOnce() = 0;

    /** Gives the open editor a new size, as a host whose window the user resizes does, and says whether it took it.
        A host that was refused asks once more. VST2 has no call for it: there the editor keeps its size.
    */
    virtual bool resizeEditor (int width, int height) = 0;

    /** Ends the editor, if there is one. */
    virtual void closeEditor() = 0;

    /** Where on the timeline the next block plays. */
    juce::int64 getPosition() const { return samplePosition; }
    void moveTo (juce::int64 position) { samplePosition = position; }

protected:
    struct Change
    {
        int index;
        float value;
    };

    /** Runs a call into the module: its allocations count, and no exception may leave it. */
    template <typename Call>
    static auto enter (const char* entryPoint, Call&& call) -> decltype (call());

    [[noreturn]] static void reportEscape (const char* entryPoint);

    juce::DynamicLibrary library;
    std::vector<Change> pendingChanges;
    juce::int64 samplePosition = 0;
    double rate = 44100.0;
    bool made = false;
};

/** What a trial of the script tells its parent on standard error, before its process ends. */
void describeStep (const juce::String&);

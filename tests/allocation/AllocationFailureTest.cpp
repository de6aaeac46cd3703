#include "core/parameters/ParameterIndex.h"
#include "tests/allocation/AllocationSeam.h"
#include "tests/allocation/HostScript.h"

#include <execinfo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <link.h>
#include <map>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/*  Fails each allocation of a host's scripted use in turn, in a process of its own, and checks that the instance
    survives it and then sounds like a fresh one with the same settings.
*/
namespace
{
using AllocationSeam::Request;
using HostScript::Phase;

constexpr std::size_t largeRequest = 64 * 1024;
constexpr long firstRequestsOfTheEntry = 16;   // JUCE's start-up in the module's entry, all tried
constexpr long firstRequestsOfTheEditor = 128; // the module's first in the editor: JUCE's desktop, the look, all tried
constexpr long editingSpread = 64;             // the editor makes tens of thousands
constexpr long operatingSpread = 1024;         // a user's work in it, hundreds of thousands, each trial seconds long
constexpr long recordCapacity = 1 << 20;
constexpr double trialTimeoutSeconds = 30.0;
constexpr size_t numAtOnce = 6; // the children mostly wait for the message thread (HostScript::playForComparison)

Request requests[recordCapacity];

//==============================================================================
/** Where a trial's instance may make its engine anew: before a preparation at a rate, or before the comparison. A
    fresh instance given the state that the trial's held there, and taken through the rest of the script, must sound
    exactly as the trial's does.
*/
struct Checkpoint
{
    int step; // the number of steps for the comparison
    HostScript::Place place;
    juce::MemoryBlock state;

    juce::String key() const
    {
        return juce::String (step) + ":" + juce::String (place.input) + ":" + juce::String (place.timeline) + ":"
               + state.toBase64Encoding();
    }
};

/** What a process that ran the script, or a fresh instance, hands back. */
struct Outcome
{
    bool madeAtFirst = true;
    bool metItsFailure = false;
    std::vector<Request> requests; // every one that counted, in order
    std::vector<bool> madeByModule;
    std::vector<Checkpoint> checkpoints;
    juce::MemoryBlock state;
    std::vector<float> left, right;
};

void write (juce::OutputStream& out, const juce::MemoryBlock& block)
{
    out.writeInt64 ((juce::int64) block.getSize());
    out << block;
}

juce::MemoryBlock readBlock (juce::InputStream& in)
{
    juce::MemoryBlock block;
    in.readIntoMemoryBlock (block, (ssize_t) in.readInt64());
    return block;
}

void write (juce::OutputStream& out, const std::vector<float>& samples)
{
    out.writeInt ((int) samples.size());
    out.write (samples.data(), samples.size() * sizeof (float));
}

std::vector<float> readSamples (juce::InputStream& in)
{
    std::vector<float> samples ((size_t) in.readInt());
    in.read (samples.data(), (int) (samples.size() * sizeof (float)));
    return samples;
}

void save (const Outcome& outcome, const juce::File& file)
{
    juce::MemoryOutputStream out;
    out.writeBool (outcome.madeAtFirst);
    out.writeBool (outcome.metItsFailure);
    out.writeInt ((int) outcome.requests.size());

    for (size_t i = 0; i < outcome.requests.size(); ++i)
    {
        const auto& request = outcome.requests[i];
        out.writeInt64 ((juce::int64) request.size);
        out.writeByte ((char) request.kind);
        out.writeInt (request.step);
        out.writeBool (outcome.madeByModule[i]);
    }

    out.writeInt ((int) outcome.checkpoints.size());

    for (const auto& checkpoint : outcome.checkpoints)
    {
        out.writeInt (checkpoint.step);
        out.writeInt64 (checkpoint.place.input);
        out.writeInt64 (checkpoint.place.timeline);
        write (out, checkpoint.state);
    }

    write (out, outcome.state);
    write (out, outcome.left);
    write (out, outcome.right);

    if (! file.replaceWithData (out.getData(), out.getDataSize()))
        _exit (4);
}

Outcome load (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    juce::MemoryInputStream in (bytes, false);
    Outcome outcome;
    outcome.madeAtFirst = in.readBool();
    outcome.metItsFailure = in.readBool();

    for (auto count = in.readInt(); count > 0; --count)
    {
        Request request {};
        request.size = (std::size_t) in.readInt64();
        request.kind = (AllocationSeam::Kind) in.readByte();
        request.step = in.readInt();
        outcome.requests.push_back (request);
        outcome.madeByModule.push_back (in.readBool());
    }

    for (auto count = in.readInt(); count > 0; --count)
    {
        Checkpoint checkpoint {};
        checkpoint.step = in.readInt();
        checkpoint.place.input = in.readInt64();
        checkpoint.place.timeline = in.readInt64();
        checkpoint.state = readBlock (in);
        outcome.checkpoints.push_back (std::move (checkpoint));
    }

    outcome.state = readBlock (in);
    outcome.left = readSamples (in);
    outcome.right = readSamples (in);
    return outcome;
}

/** Where the loaded module's code lies, as the addresses of its first byte and of the byte after its last. */
struct ModuleCode
{
    std::uintptr_t from = UINTPTR_MAX, to = 0;

    bool contains (const void* address) const
    {
        return (std::uintptr_t) address >= from && (std::uintptr_t) address < to;
    }
};

ModuleCode findModuleCode()
{
    ModuleCode code;

    dl_iterate_phdr (
        [] (dl_phdr_info* info, size_t, void* data)
        {
            auto& [from, to] = *static_cast<ModuleCode*> (data);

            if (info->dlpi_name != nullptr && std::strstr (info->dlpi_name, "Kestrune") != nullptr)
                for (int i = 0; i < info->dlpi_phnum; ++i)
                    if (const auto& segment = info->dlpi_phdr[i]; segment.p_type == PT_LOAD && (segment.p_flags & PF_X))
                    {
                        from = std::min (from, info->dlpi_addr + segment.p_vaddr);
                        to = std::max (to, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
                    }

            return 0;
        },
        &code);

    if (code.from >= code.to)
        _exit (7);

    return code;
}

//==============================================================================
/** The children's ends: each reports what ended it on standard error, which the parent shows. */
void reportAbnormalEnd (int signal)
{
    void* frames[64];
    const auto numFrames = backtrace (frames, 64);
    const char* name = strsignal (signal);
    ::write (STDERR_FILENO, "Ended by ", 9);
    ::write (STDERR_FILENO, name, strlen (name));
    ::write (STDERR_FILENO, ":\n", 2);
    backtrace_symbols_fd (frames, numFrames, STDERR_FILENO);
    ::signal (signal, SIG_DFL);
    raise (signal);
}

void becomeChild (const juce::File& errors)
{
    const auto descriptor = ::open (errors.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2 (descriptor, STDERR_FILENO);
    ::close (descriptor);

    // AddressSanitizer reports the others itself.
#if defined(__SANITIZE_ADDRESS__)
    ::signal (SIGABRT, reportAbnormalEnd);
#else
    for (const auto signal : { SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL })
        ::signal (signal, reportAbnormalEnd);
#endif

    std::set_terminate (
        []
        {
            std::fprintf (stderr, "std::terminate was called\n");
            std::abort();
        });
}

/** The allocation that a trial fails, by its number and step in the census; none for 0. */
struct Failure
{
    long number = 0;
    int step = -1;
    bool onlyInModule = false;
};

/** Runs the script on a new instance, failing the allocation chosen, and plays for the comparison. Memory comes back
    as soon as that one allocation has failed.
*/
[[noreturn]] void runTrial (bool vst3, Failure failure, const juce::MemoryBlock& stateToLoad, const juce::File& result)
{
    auto plugin = HostedInstance::load (vst3);
    const auto moduleCode = findModuleCode();
    Outcome outcome;

    if (failure.onlyInModule)
        AllocationSeam::failOnlyWithin ((const void*) moduleCode.from, (const void*) moduleCode.to);

    const auto noteCheckpoint = [&] (size_t step)
    {
        const AllocationSeam::Aside aside;

        if (plugin->exists())
            outcome.checkpoints.push_back ({ (int) step, HostScript::placeOf (*plugin), plugin->getState() });
    };

    AllocationSeam::record (requests, recordCapacity);
    AllocationSeam::reset (failure.number, failure.step);

    for (size_t step = 0; step < HostScript::steps().size(); ++step)
    {
        const auto& [label, phase, run, preparesAtARate] = HostScript::steps()[step];
        describeStep (label);
        AllocationSeam::setStep ((int) step);

        if (preparesAtARate)
            noteCheckpoint (step);

        run (*plugin, stateToLoad);

        if (step == 0)
            outcome.madeAtFirst = plugin->exists();
    }

    const auto numCounted = AllocationSeam::count();
    outcome.metItsFailure = AllocationSeam::hasFailed();
    AllocationSeam::reset (0);
    AllocationSeam::record (nullptr, 0);
    describeStep ("recovering");

    outcome.requests.assign (requests, requests + std::min (numCounted, recordCapacity));

    for (const auto& request : outcome.requests)
        outcome.madeByModule.push_back (moduleCode.contains (request.caller));

    // An instance that was refused is made again, as a host would, and given the state that a project holds.
    if (! plugin->exists() && plugin->make())
        HostScript::load (*plugin, stateToLoad);

    noteCheckpoint (HostScript::steps().size());
    std::tie (outcome.left, outcome.right) = HostScript::playForComparison (*plugin);
    outcome.state = plugin->getState();
    plugin->close();
    save (outcome, result);

    // While the module is still loaded, so that the report can name its code.
#if defined(__SANITIZE_ADDRESS__)
    if (__lsan_do_recoverable_leak_check() != 0)
        _exit (5);
#endif

    _exit (0);
}

/** A fresh instance given a checkpoint's state, which takes the rest of the script from there and plays for the
    comparison.
*/
[[noreturn]] void runFreshFrom (bool vst3, const Checkpoint& checkpoint, const juce::MemoryBlock& stateToLoad,
                                const juce::File& result)
{
    auto plugin = HostedInstance::load (vst3);
    Outcome outcome;

    if (! plugin->make())
        _exit (6);

    HostScript::load (*plugin, checkpoint.state);
    HostScript::goTo (*plugin, checkpoint.place);
    HostScript::runFrom ((size_t) checkpoint.step, *plugin, stateToLoad);
    std::tie (outcome.left, outcome.right) = HostScript::playForComparison (*plugin);
    outcome.state = plugin->getState();
    save (outcome, result);
    _exit (0);
}

/** The state that the script loads: other effects in every slot, with other settings. */
[[noreturn]] void makeStateToLoad (bool vst3, const juce::File& result)
{
    auto plugin = HostedInstance::load (vst3);
    Outcome outcome;

    if (! plugin->make())
        _exit (6);

    HostScript::setSlots (*plugin, true);
    outcome.state = plugin->getState();
    save (outcome, result);
    _exit (0);
}

struct Ending
{
    bool isNormal() const { return exitCode == 0 && signal == 0 && ! timedOut; }

    juce::String describe() const
    {
        if (timedOut)
            return "did not end within " + juce::String (trialTimeoutSeconds) + " s";

        if (signal != 0)
            return "was ended by " + juce::String (strsignal (signal));

        switch (exitCode)
        {
            case HostedInstance::exceptionLeftTheModule: return "let an exception leave an entry point";
            case 5: return "leaked memory";
            case 6: return "could not make a fresh instance";
            case 7: return "found no code of the module";
            case HostScript::editorBroken: return "was left with an editor that no longer works";
            default: return "exited with " + juce::String (exitCode);
        }
    }

    int exitCode = 0, signal = 0;
    bool timedOut = false, leaksUnchecked = false;
    juce::String errors;
};

/** The first lines of a report, with the places that a backtrace names in the module or the program. */
juce::String withSourceLines (const juce::String& report)
{
    juce::StringArray lines;
    lines.addLines (report);
    lines.removeEmptyStrings();
    lines.removeDuplicates (false); // the message thread may repeat a JUCE assertion many times
    lines.removeRange (120, lines.size());

    for (auto& line : lines)
    {
        const auto file = line.upToFirstOccurrenceOf ("(+", false, false);
        const auto offset = line.fromFirstOccurrenceOf ("(+", false, false).upToFirstOccurrenceOf (")", false, false);

        if (file.isEmpty() || offset.isEmpty() || ! juce::File::isAbsolutePath (file) || file.contains ("libc.so"))
            continue;

        juce::ChildProcess addr2line;

        if (addr2line.start (juce::StringArray { "addr2line", "-C", "-f", "-p", "-e", file, offset }))
            line << "  "
                 << addr2line.readAllProcessOutput().trim().replace (
                        juce::File (file).getParentDirectory().getFullPathName(), "");
    }

    return lines.joinIntoString ("\n");
}

/** A child process, from which no module had been loaded when it started. */
class Child
{
public:
    Child (const juce::File& errorFile, const std::function<void()>& function) : errors (errorFile)
    {
        std::fflush (nullptr);
        id = fork();

        if (id == 0)
        {
            becomeChild (errors);
            function();
            _exit (0);
        }
    }

    /** Says whether it has ended, and how, without waiting. */
    std::optional<Ending> poll()
    {
        int status = 0;

        if (waitpid (id, &status, WNOHANG) == 0)
        {
            if (juce::Time::getMillisecondCounterHiRes() < deadline)
                return std::nullopt;

            // Where the child waits, for the report.
            juce::ChildProcess debugger;

            if (juce::File ("/usr/bin/gdb").existsAsFile()
                && debugger.start (
                    juce::StringArray { "gdb", "-p", juce::String (id), "-batch", "-ex", "thread apply all bt 30" }))
                ending.errors = debugger.readAllProcessOutput().fromFirstOccurrenceOf ("\nThread ", true, false);

            kill (id, SIGKILL);
            waitpid (id, &status, 0);
            ending.timedOut = true;
        }

        if (WIFSIGNALED (status))
            ending.signal = WTERMSIG (status);
        else if (WIFEXITED (status))
            ending.exitCode = WEXITSTATUS (status);

        if (! ending.isNormal() && ! ending.timedOut)
            ending.errors = withSourceLines (errors.loadFileAsString());

        // LeakSanitizer's tracer cannot always stop the threads of a VST3 module's process, and then checks nothing.
        // The rest of the trial, which was over by then, still counts.
        if (ending.exitCode == 1 && ending.errors.contains ("LeakSanitizer has encountered a fatal error"))
        {
            ending.exitCode = 0;
            ending.leaksUnchecked = true;
        }

        return ending;
    }

    Ending wait()
    {
        for (;; usleep (500))
            if (auto ended = poll())
                return *ended;
    }

private:
    juce::File errors;
    pid_t id;
    double deadline = juce::Time::getMillisecondCounterHiRes() + 1000.0 * trialTimeoutSeconds;
    Ending ending;
};

//==============================================================================
/** X servers of the test's own, one for each trial that runs at once: the trials that work the editor move the
    pointer and press keys, which no other trial or test may see. Each server ends with this object.
*/
class PrivateDisplays
{
public:
    explicit PrivateDisplays (size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            start();
    }

    ~PrivateDisplays()
    {
        for (const auto& server : servers)
        {
            kill (server.id, SIGTERM);
            waitpid (server.id, nullptr, 0);
        }
    }

    const char* name (size_t index) const { return servers[index].name.toRawUTF8(); }

private:
    void start()
    {
        int fds[2];

        if (pipe (fds) != 0)
            throw std::runtime_error ("no pipe for Xvfb");

        std::fflush (nullptr);
        const auto id = fork();

        if (id == 0)
        {
            ::close (fds[0]);
            const auto quiet = ::open ("/dev/null", O_WRONLY);
            dup2 (quiet, STDERR_FILENO);
            const auto fd = std::to_string (fds[1]);
            execlp ("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
                    "-noreset", (char*) nullptr);
            _exit (127);
        }

        ::close (fds[1]);
        juce::String number;

        // Once it is ready, the server writes the number of the display that it has taken.
        for (char digit = 0; ::read (fds[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;

        ::close (fds[0]);
        servers.push_back ({ id, ":" + number });

        if (number.isEmpty())
            throw std::runtime_error ("Xvfb does not start");
    }

    struct Server
    {
        pid_t id;
        juce::String name;
    };

    std::vector<Server> servers;
};

//==============================================================================
//==============================================================================
/** Which allocations of the script a test fails. */
enum class Group
{
    constructing, // a spread, and every large request
    automating,   // every one, type switches included
    preparing,    // every one
    playing,      // every one
    storing,      // saving and loading: a spread, and every large request
    editing,      // opening and closing the editor: a spread, and every large request
    operating     // working the editor's menus, dialog, knobs and size: a wider spread
};

const char* nameOf (Group group)
{
    switch (group)
    {
        case Group::constructing: return "Constructing";
        case Group::automating: return "Automating";
        case Group::preparing: return "Preparing";
        case Group::playing: return "Playing";
        case Group::storing: return "Storing";
        case Group::editing: return "Editing";
        case Group::operating: return "Operating";
    }

    return "?";
}

Group groupOf (Phase phase)
{
    switch (phase)
    {
        case Phase::constructing: return Group::constructing;
        case Phase::automating:
        case Phase::switching: return Group::automating;
        case Phase::preparing: return Group::preparing;
        case Phase::playing: return Group::playing;
        case Phase::saving:
        case Phase::loading: return Group::storing;
        case Phase::editing: return Group::editing;
        case Phase::operating: return Group::operating;
    }

    return Group::constructing;
}

/** Xlib, and the other system libraries that an editor calls, end any program whose allocations fail inside them: the
    editor's trials try, and fail, only what the module itself asks for.
*/
bool failsOnlyTheModule (Group group)
{
    return group == Group::editing || group == Group::operating;
}

/** How far apart the sampled trials of a group are: twice as far under the sanitizers, where a trial takes some
    seconds. To try more: KESTRUNE_ALLOCATION_SPREAD=1 tries every one.
*/
long spreadOf (Group group, bool sanitized)
{
    if (const auto* chosen = std::getenv ("KESTRUNE_ALLOCATION_SPREAD"))
        return std::max (1L, std::atol (chosen));

    const auto spread = group == Group::storing        ? 8
                        : group == Group::constructing ? 32
                        : group == Group::editing      ? editingSpread
                                                       : operatingSpread;
    return sanitized ? 2 * spread : spread;
}

/** Every request of the steps that are tried in full; elsewhere every large one, and every eighth while saving and
    loading and every thirty-second while constructing (half as many under the sanitizers), after the first few.
    Together the two builds fail each kind of request: the sanitized one operator new and the pages, this one the rest;
    each fails the first few, which make what the process keeps, such as JUCE's desktop, whatever their kind.
*/
bool isTried (const Outcome& census, long number, long moduleRequestOfItsStep)
{
    const auto& request = census.requests[(size_t) number - 1];
    const auto group = groupOf (HostScript::steps()[(size_t) request.step].phase);

    if (failsOnlyTheModule (group) && ! census.madeByModule[(size_t) number - 1])
        return false;

    const auto isFirstFew = (group == Group::constructing && number <= firstRequestsOfTheEntry)
                            || (group == Group::editing && moduleRequestOfItsStep <= firstRequestsOfTheEditor);

    if (isFirstFew)
        return true;

    // The sanitized build fails operator new and the pages, as far as its seam reaches; this one fails the rest.
    const auto sanitized = ! AllocationSeam::replacesMalloc();
    const auto isSanitizersPart =
        request.kind == AllocationSeam::Kind::operatorNew || request.kind == AllocationSeam::Kind::pages;

    if (! sanitized && isSanitizersPart)
        return false;

    if (group == Group::automating || group == Group::preparing || group == Group::playing)
        return true;

    // Every window and every repaint of the user's work makes an image: there only the spread counts.
    return (request.size >= largeRequest && group != Group::operating) || number % spreadOf (group, sanitized) == 0;
}

struct Shard
{
    bool vst3;
    Group group;
    int index, count;
};

juce::String nameOf (const Shard& shard)
{
    return juce::String (shard.vst3 ? "Vst3" : "Vst2") + nameOf (shard.group)
           + (shard.count > 1 ? "_" + juce::String (shard.index + 1) + "of" + juce::String (shard.count) : "");
}

/** The shards of the groups named, about as many trials in each, so that they take about as long. */
std::vector<Shard> shardsOf (std::initializer_list<std::pair<Group, int>> groups)
{
    std::vector<Shard> shards;

    for (const auto vst3 : { false, true })
        for (const auto& [group, count] : groups)
            for (int index = 0; index < count; ++index)
                shards.push_back ({ vst3, group, index, count });

    return shards;
}

bool isExactlyEqual (const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp (a.data(), b.data(), a.size() * sizeof (float)) == 0;
}

bool isFinite (const std::vector<float>& samples)
{
    return std::all_of (samples.begin(), samples.end(), [] (float sample) { return std::isfinite (sample); });
}

juce::String describeDifference (const Outcome& outcome, const Outcome& fresh)
{
    if (outcome.left.size() != fresh.left.size())
        return "played " + juce::String (outcome.left.size()) + " samples, not " + juce::String (fresh.left.size());

    double largest = 0.0;
    size_t first = outcome.left.size();

    for (size_t i = 0; i < outcome.left.size(); ++i)
    {
        const auto difference =
            std::max (std::abs (outcome.left[i] - fresh.left[i]), std::abs (outcome.right[i] - fresh.right[i]));
        largest = std::max (largest, (double) difference);

        if (difference > 0.0f && first == outcome.left.size())
            first = i;
    }

    return "differs from a fresh instance from sample " + juce::String ((int) first) + " on, by up to "
           + juce::String (largest);
}

//==============================================================================
class AllocationFailure : public testing::TestWithParam<Shard>
{
protected:
    void SetUp() override
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("kestrune-allocation-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory());

        // The instances read their settings from an empty home folder of the test's own.
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override { folder.deleteRecursively(); }

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    /** Runs the function in a child, which saves an outcome, and reads it. */
    std::optional<Outcome> run (const juce::String& name, const std::function<void (const juce::File&)>& function)
    {
        const auto result = file (name + ".outcome");
        const auto ending = Child (file (name + ".errors"), [&] { function (result); }).wait();

        if (! ending.isNormal() || ! result.existsAsFile())
        {
            ADD_FAILURE() << name << " " << ending.describe() << ":\n" << ending.errors;
            return std::nullopt;
        }

        return load (result);
    }

    /** A fresh instance's sound from a checkpoint on, from a process of its own. */
    const Outcome* freshFrom (const Checkpoint& checkpoint, const juce::MemoryBlock& stateToLoad)
    {
        const auto key = checkpoint.key();

        if (const auto found = fresh.find (key); found != fresh.end())
            return &found->second;

        auto outcome = run ("fresh" + juce::String ((int) fresh.size()), [&] (const juce::File& result)
                            { runFreshFrom (GetParam().vst3, checkpoint, stateToLoad, result); });

        if (! outcome.has_value())
            return nullptr;

        return &fresh.emplace (key, std::move (*outcome)).first->second;
    }

    juce::File folder;
    std::map<juce::String, Outcome> fresh;
};

/** Whether a trial whose load failed holds, at the next checkpoint, the state loaded or the one before, as the
    script without a failure held them.
*/
bool isWholeOrNone (const Outcome& trial, const Outcome& census, int loadingStep)
{
    const juce::MemoryBlock *before = nullptr, *after = nullptr;

    for (const auto& checkpoint : census.checkpoints)
    {
        if (checkpoint.step < loadingStep)
            before = &checkpoint.state;
        else if (after == nullptr)
            after = &checkpoint.state;
    }

    for (const auto& checkpoint : trial.checkpoints)
        if (checkpoint.step > loadingStep)
            return before != nullptr && after != nullptr && (checkpoint.state == *before || checkpoint.state == *after);

    return true;
}

/** Whether two outcomes played exactly the same. */
bool soundsTheSame (const Outcome& a, const Outcome& b)
{
    return isExactlyEqual (a.left, b.left) && isExactlyEqual (a.right, b.right);
}

TEST_P (AllocationFailure, LeavesAnInstanceThatSoundsLikeAFreshOne)
{
    const auto& shard = GetParam();
    const auto vst3 = shard.vst3;
    HostScript::opensTheEditor = shard.group == Group::editing;
    HostScript::usesTheEditor = shard.group == Group::operating;

    // The trials that work the editor each have a display of their own.
    std::optional<PrivateDisplays> displays;

    if (HostScript::usesTheEditor)
    {
        displays.emplace (numAtOnce);
        setenv ("DISPLAY", displays->name (0), 1);
    }

    const auto onlyTheModuleFails = failsOnlyTheModule (shard.group);

    const auto stateMade = run ("state", [vst3] (const juce::File& result) { makeStateToLoad (vst3, result); });
    ASSERT_TRUE (stateMade.has_value() && stateMade->state.getSize() > 0);
    const auto stateToLoad = stateMade->state;

    // In the process that runs the script. Where it works the editor, its home folder is its own: the editor keeps its
    // size there for the next one that opens, which a failure may leave at any size. The preset folder's one preset,
    // in a subfolder, is damaged: choosing it changes nothing.
    const auto runScript = [&] (const juce::String& run, Failure failure, const juce::File& result)
    {
        if (displays.has_value())
        {
            const auto home = file (run + ".home");
            const auto preset = home.getChildFile ("Documents/Vornkel/Kestrune/Sub/Other.vnpreset");

            if (! (preset.create() && preset.replaceWithText ("not a preset")))
            {
                std::fprintf (stderr, "No home folder could be made\n");
                _exit (1);
            }

            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        }

        runTrial (vst3, failure, stateToLoad, result);
    };

    const auto census = run ("census", [&] (const juce::File& result) { runScript ("census", {}, result); });
    ASSERT_TRUE (census.has_value());
    ASSERT_TRUE (isFinite (census->left) && isFinite (census->right));

    // Without a failure the script plays the same each time, so that any difference that a trial makes is its own.
    const auto again = run ("again", [&] (const juce::File& result) { runScript ("again", {}, result); });
    ASSERT_TRUE (again.has_value());
    ASSERT_TRUE (soundsTheSame (*census, *again) && census->state == again->state)
        << "the script without a failure " << describeDifference (*again, *census) << " the second time";

    // The module's own calls reach the seam.
    const auto numRequests = (long) census->requests.size();
    ASSERT_GT (numRequests, 0);
    ASSERT_LT (numRequests, recordCapacity);
    ASSERT_GT (std::count (census->madeByModule.begin(), census->madeByModule.end(), true), numRequests / 2);
    ASSERT_TRUE (std::any_of (census->requests.begin(), census->requests.end(),
                              [] (const Request& request) { return request.kind == AllocationSeam::Kind::pages; }))
        << "no page allocation reached the seam";

    std::vector<long> tried;
    int stepCounted = -1;
    long moduleRequestOfItsStep = 0;

    for (long number = 1; number <= numRequests; ++number)
    {
        const auto& request = census->requests[(size_t) number - 1];

        if (request.step != stepCounted)
        {
            stepCounted = request.step;
            moduleRequestOfItsStep = 0;
        }

        if (census->madeByModule[(size_t) number - 1])
            ++moduleRequestOfItsStep;

        if (groupOf (HostScript::steps()[(size_t) request.step].phase) == shard.group
            && isTried (*census, number, moduleRequestOfItsStep))
            tried.push_back (number);
    }

    std::vector<long> mine;

    for (size_t i = (size_t) shard.index; i < tried.size(); i += (size_t) shard.count)
        mine.push_back (tried[i]);

    // To share a shard's trials out among processes, KESTRUNE_ALLOCATION_PART=i/n takes the i-th of n parts, from 1.
    if (const auto* part = std::getenv ("KESTRUNE_ALLOCATION_PART"))
    {
        const auto text = juce::String (part);
        const auto index = text.upToFirstOccurrenceOf ("/", false, false).getIntValue() - 1;
        const auto count = std::max (1, text.fromFirstOccurrenceOf ("/", false, false).getIntValue());
        std::vector<long> ofThePart;

        for (auto i = (size_t) std::max (0, index); i < mine.size(); i += (size_t) count)
            ofThePart.push_back (mine[i]);

        mine = ofThePart;
    }

    // To repeat one trial, in the first shard of its group: KESTRUNE_ALLOCATION_TRIAL=number. As the census may
    // number the requests a little differently each time, it is tried whatever the census found there.
    if (const auto* only = std::getenv ("KESTRUNE_ALLOCATION_TRIAL"))
    {
        const auto number = std::atol (only);
        mine.clear();

        if (shard.index == 0 && number >= 1 && number <= numRequests)
            mine.push_back (number);
    }

    int numFailures = 0, numShifted = 0, numUnmet = 0, numLeaksUnchecked = 0, numAsCensus = 0, numAsFresh = 0;
    const auto startTime = juce::Time::getMillisecondCounterHiRes();

    const auto check = [&] (long number, const Ending& ending, const juce::File& result)
    {
        const auto& request = census->requests[(size_t) number - 1];
        const auto failed = [&] (const juce::String& problem)
        {
            if (++numFailures <= 25)
                ADD_FAILURE() << "failing allocation " << number << " (" << AllocationSeam::nameOf (request.kind)
                              << " of " << request.size << " bytes) while "
                              << HostScript::steps()[(size_t) request.step].label << ": the host " << problem;
        };

        numLeaksUnchecked += ending.leaksUnchecked ? 1 : 0;

        if (! ending.isNormal() || ! result.existsAsFile())
            return failed (ending.describe() + ":\n" + ending.errors);

        const auto outcome = load (result);
        numUnmet += outcome.metItsFailure ? 0 : 1;

        // Where the message thread took a turn in between, the failure may have met another request of its step
        // than the census found there, or none, where the step asked for fewer. The trial counts all the same.
        if (outcome.requests.size() < (size_t) number || outcome.requests[(size_t) number - 1].size != request.size
            || outcome.requests[(size_t) number - 1].kind != request.kind)
            ++numShifted;

        if (! isFinite (outcome.left) || ! isFinite (outcome.right))
            return failed ("heard a sample that is not finite");

        if (HostScript::steps()[(size_t) request.step].phase == Phase::loading
            && ! isWholeOrNone (outcome, *census, request.step))
            return failed ("was left with part of a state whose load failed");

        // A failure that changed nothing leaves the instance as the script without one does.
        if (outcome.state == census->state && soundsTheSame (outcome, *census))
            return (void) ++numAsCensus;

        // Otherwise the instance has made its engine anew: at the preparation in which the failure came, or at the
        // next one, or before the comparison.
        const Outcome* firstFresh = nullptr;

        for (const auto& checkpoint : outcome.checkpoints)
        {
            if (checkpoint.step < request.step || checkpoint.state.isEmpty())
                continue;

            const auto* freshOne = freshFrom (checkpoint, stateToLoad);

            if (freshOne == nullptr)
                return;

            if (soundsTheSame (outcome, *freshOne))
                return (void) ++numAsFresh;

            firstFresh = firstFresh != nullptr ? firstFresh : freshOne;

            if (checkpoint.step > request.step)
                break;
        }

        if (firstFresh == nullptr)
            return failed ("kept no state that a fresh instance could take");

        failed ("played on, and its last second at 96 kHz " + describeDifference (outcome, *firstFresh)
                + (outcome.state == census->state
                       ? ", and from the script without a failure " + describeDifference (outcome, *census)
                       : juce::String()));
    };

    // Each child that runs at once has a lane, and with it a display of its own where it works the editor.
    std::vector<std::tuple<long, juce::File, std::unique_ptr<Child>, size_t>> running;
    std::vector<bool> laneInUse (numAtOnce, false);

    for (size_t next = 0; next < mine.size() || ! running.empty(); usleep (500))
    {
        while (running.size() < numAtOnce && next < mine.size())
        {
            const auto number = mine[next++];
            const auto result = file ("trial" + juce::String (number) + ".outcome");
            const auto lane =
                (size_t) std::distance (laneInUse.begin(), std::find (laneInUse.begin(), laneInUse.end(), false));
            laneInUse[lane] = true;
            running.emplace_back (
                number, result,
                std::make_unique<Child> (
                    file ("trial" + juce::String (number) + ".errors"),
                    [&]
                    {
                        if (displays.has_value())
                            setenv ("DISPLAY", displays->name (lane), 1);

                        const auto step = census->requests[(size_t) number - 1].step;
                        runScript ("trial" + juce::String (number), { number, step, onlyTheModuleFails }, result);
                    }),
                lane);
        }

        for (auto entry = running.begin(); entry != running.end();)
        {
            auto& [number, result, child, lane] = *entry;

            if (const auto ending = child->poll())
            {
                check (number, *ending, result);
                result.deleteFile();
                file ("trial" + juce::String (number) + ".home").deleteRecursively();
                laneInUse[lane] = false;
                entry = running.erase (entry);
            }
            else
            {
                ++entry;
            }
        }
    }

    std::map<int, std::pair<int, int>> perStep; // step: allocations, tried

    for (long number = 1; number <= numRequests; ++number)
        if (const auto step = census->requests[(size_t) number - 1].step;
            groupOf (HostScript::steps()[(size_t) step].phase) == shard.group)
            ++perStep[step].first;

    for (const auto number : tried)
        ++perStep[census->requests[(size_t) number - 1].step].second;

    std::printf ("%s, %s: tried %d of the script's %ld allocations in %.1f s; %d failed; %d met another request "
                 "than the census, %d of them none in its step; %d then sounded as without a failure, %d as a fresh "
                 "instance\n",
                 nameOf (shard).toRawUTF8(), AllocationSeam::replacesMalloc() ? "every allocator" : "new and mmap",
                 (int) mine.size(), numRequests, (juce::Time::getMillisecondCounterHiRes() - startTime) / 1000.0,
                 numFailures, numShifted, numUnmet, numAsCensus, numAsFresh);

    if (numLeaksUnchecked > 0)
        std::printf ("  %d could not be checked for leaks\n", numLeaksUnchecked);

    if (shard.index == 0)
        for (const auto& [step, counts] : perStep)
            std::printf ("  %-36s %6d allocations, %6d tried in all %d shards\n",
                         HostScript::steps()[(size_t) step].label, counts.first, counts.second, shard.count);
}

const auto nameOfShard = [] (const auto& test) { return nameOf (test.param).toStdString(); };

INSTANTIATE_TEST_SUITE_P (, AllocationFailure,
                          testing::ValuesIn (shardsOf ({ { Group::constructing, 2 },
                                                         { Group::automating, 1 },
                                                         { Group::preparing, 6 },
                                                         { Group::playing, 4 },
                                                         { Group::storing, 2 },
                                                         { Group::editing, 2 },
                                                         { Group::operating, 2 } })),
                          nameOfShard);

} // namespace

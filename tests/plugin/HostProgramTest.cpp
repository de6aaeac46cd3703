#include "core/state/XmlStorage.h"
#include "tests/plugin/Modules.h"
#include "tests/support/ToneFile.h"
#include "tools/host/Demonstration.h"

namespace
{
ProgramResult runHost (const juce::StringArray& arguments)
{
    juce::StringArray command { KESTRUNE_HOST_PROGRAM,        "--no-editor", "--module",
                                vst3Module.getFullPathName(), "--output",    scratchPath ("out.wav") };
    command.addArray (arguments);
    return runProgram (command);
}

TEST (HostProgram, RendersTheDemonstrationInStereoWithoutClipping)
{
    const auto result = runHost ({});
    ASSERT_EQ (result.exitCode, 0);
    EXPECT_TRUE (result.output.contains ("Wrote " + scratchPath ("out.wav")));

    auto samples = Clip::readWav (scratchPath ("out.wav")).samples;
    const auto length = samples.getNumSamples();
    EXPECT_LT (samples.getMagnitude (0, length), 1.0f);

    samples.addFrom (0, 0, samples, 1, 0, length, -1.0f);
    EXPECT_GT (samples.getRMSLevel (0, 0, length), 0.01f) << "the input is mono, so only the effects make a difference";
}

TEST (HostProgram, PlaysTheUsersFileThroughTheUsersPreset)
{
    auto input = createDemonstrationClip();
    input.sampleRate = 44100.0;
    input.writeWav (scratchPath ("in.wav"));

    const auto preset = HostedPlugin::load (vst2Module)->getPreset();
    preset->setAttribute ("master_bypass", 1);
    ASSERT_TRUE (XmlStorage::writeFile (*preset, scratchPath ("Bypass.vnpreset")));
    ASSERT_EQ (runHost ({ "--input", scratchPath ("in.wav"), "--preset", scratchPath ("Bypass.vnpreset") }).exitCode,
               0);

    input.appendSilence (2.0);
    input.writeWav (scratchPath ("expected.wav"));
    EXPECT_TRUE (juce::File (scratchPath ("out.wav")).hasIdenticalContentTo (scratchPath ("expected.wav")));
}

TEST (HostProgram, NamesWhatItCannotUseAndFails)
{
    const auto missing = scratchPath ("no/such/file"), garbage = scratchPath ("garbage");
    juce::File (garbage).replaceWithText ("<KESTRUNE master_input=");

    const std::pair<juce::String, juce::String> cases[] {
        { "--input", missing },  { "--input", garbage },  { "--preset", missing },
        { "--preset", garbage }, { "--output", missing }, { "--module", garbage },
    };

    for (const auto& [option, path] : cases)
    {
        const auto result = runHost ({ option, path });
        EXPECT_EQ (result.exitCode, 1) << option;
        EXPECT_TRUE (result.output.contains ("Cannot ") && result.output.contains (path)) << option;
    }
}
/** Whether a line of strace's log starts a process. A clone that shares the memory and is no vfork is a thread. */
bool startsAProcess (const juce::String& line)
{
    if (line.contains ("fork(") || line.contains ("execve"))
        return ! line.contains ("resumed>");

    const auto isClone = line.contains ("clone(") || line.contains ("clone3(");
    return isClone && ! line.contains ("CLONE_THREAD")
           && (! line.contains ("CLONE_VM") || line.contains ("CLONE_VFORK"));
}

TEST (HostProgram, StartsNoOtherProcessAsEitherModuleOpensItsEditor)
{
    const auto log = scratchPath ("strace.log");

    // The desktop's settings programs are what a window system might start, so they must be there to be refused.
    for (const auto* program : { "/usr/bin/gsettings", "/usr/bin/dconf" })
        ASSERT_TRUE (juce::File (program).existsAsFile())
            << program << " is missing: install libglib2.0-bin and dconf-cli";

    for (const auto& module : { vst2Module, vst3Module })
    {
        // The sanitizers' leak checker cannot work under a tracer.
        const auto result =
            runProgram ({ "env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-e", "signal=none", "-o", log,
                          "-e", "trace=execve,execveat,fork,vfork,clone,clone3", KESTRUNE_HOST_PROGRAM, "--module",
                          module.getFullPathName(), "--output", scratchPath ("out.wav"), "--close-after", "1" });
        ASSERT_EQ (result.exitCode, 0);
        ASSERT_TRUE (result.output.contains ("The editor is open")) << "this test needs a display; try xvfb-run";

        juce::StringArray calls, starts;
        calls.addLines (juce::File (log).loadFileAsString());

        for (const auto& call : calls)
            if (startsAProcess (call))
                starts.add (call);

        ASSERT_GE (starts.size(), 1) << "strace sees the host itself start";
        EXPECT_EQ (starts.size(), 1) << module.getFileName() << ":\n" << starts.joinIntoString ("\n");
    }
}
#ifndef __SANITIZE_ADDRESS__ // which reserves far more address space than any such limit leaves

/** What the host tells of a crowd of instances in an address space of 1.5 GB, each playing half a second at 192 kHz.
    That is room for about a hundred instances, or for six of them prepared.
*/
struct Crowd
{
    Crowd (const juce::File& module, int numInstances, const juce::StringArray& moreOptions = {})
    {
        // Without a display: the module's message thread would take the events that other tests' windows cause, and
        // Xlib ends a program that finds no memory for one.
        juce::StringArray command {
            "env", "-u", "DISPLAY", KESTRUNE_HOST_PROGRAM, "--no-editor", "--module", module.getFullPathName()
        };
        command.addArray ({ "--input", writeToneFile(), "--output", scratchPath ("out.wav") });
        command.addArray (
            { "--rate", "192000", "--address-space", "1500", "--instances", juce::String (numInstances) });
        command.addArray (moreOptions);
        const auto result = runProgram (command);
        exitCode = result.exitCode;
        output = result.output;
    }

    /** How many instances said `what` ("plays", or "passes its input through") in the first round or the second. */
    int count (const juce::String& what, int round = 0) const
    {
        juce::StringArray lines;
        lines.addLines (round == 0 ? output.upToFirstOccurrenceOf ("Again", false, false)
                                   : output.fromFirstOccurrenceOf ("Again", false, false));
        int found = 0;

        for (const auto& line : lines)
            found += line.startsWith ("Instance ") && line.endsWith (" " + what) ? 1 : 0;

        return found;
    }

    int exitCode;
    juce::String output;
};

TEST (HostProgram, MakesInstancesUntilTheMemoryRunsOutAndEachOfThemPassesItsInputThrough)
{
    for (const auto& module : { vst2Module, vst3Module })
    {
        const Crowd crowd (module, 1000);
        ASSERT_EQ (crowd.exitCode, 0) << module.getFileName();
        EXPECT_TRUE (crowd.output.contains (" is refused: The module creates no plug-in")) << module.getFileName();
        EXPECT_FALSE (crowd.output.contains ("not finite")) << module.getFileName();

        // What the instances left is too little to prepare any of them at that rate.
        EXPECT_GT (crowd.count ("passes its input through"), 20) << module.getFileName();
        EXPECT_EQ (crowd.count ("plays"), 0) << module.getFileName();
    }
}

TEST (HostProgram, BringsTheSoundBackOnceThereIsMemoryToPrepareAgain)
{
    for (const auto& module : { vst2Module, vst3Module })
    {
        const Crowd crowd (module, 10, { "--retry" });
        ASSERT_EQ (crowd.exitCode, 0) << module.getFileName();
        EXPECT_FALSE (crowd.output.contains ("not finite")) << module.getFileName();

        const auto numSilent = crowd.count ("passes its input through");
        EXPECT_GT (crowd.count ("plays"), 0) << module.getFileName();
        EXPECT_GT (numSilent, 0) << module.getFileName();

        // Once those that played are closed, the others are prepared again, and play.
        EXPECT_EQ (crowd.count ("plays", 1), numSilent) << module.getFileName();
    }
}

#endif
} // namespace

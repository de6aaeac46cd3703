/*
 * Runs the Windows modules under Wine and compares them with the Linux module. A state made in
 * this process through HostedPlugin goes to a host program on either side by way of a file, and
 * the saved states and WAV files that come back are compared. The tests run once for each pairing
 * of plug-in format and architecture, and they share the scratch folder, where a later run
 * overwrites the output of an earlier one.
 */
#include "tests/support/ToneFile.h"
#include "tools/host/SlotSetting.h"

#include <gtest/gtest.h>

namespace
{
const juce::String linuxFolder = KESTRUNE_DIST_FOLDER "/linux-x86_64/";

// One combination under test; it selects the host's folder, the module's file name and the suffix
// of the test's name.
struct Shipped
{
    bool isVst3;
    const char* architecture;
};

/** Runs our host, built for the same architecture, with one of the Windows modules. Wine keeps its files in the test's
    home folder.
*/
struct Wine : testing::TestWithParam<Shipped>
{
    // Wine's server can outlive the last Windows program. Waiting for it, with the same prefix as
    // the host used, means that it no longer works on the files there when the test ends.
    ~Wine() override { runProgram ({ "env", "WINEPREFIX=" + scratchPath ("wine"), "wineserver", "--wait" }); }

    // Wine maps its drive Z: to the root folder, so the path has to be absolute: /tmp/a.wav
    // becomes Z:\tmp\a.wav.
    static juce::String toWindows (const juce::String& path) { return "Z:" + path.replaceCharacter ('/', '\\'); }

    ProgramResult runWindowsHost (const juce::StringArray& arguments) const
    {
        const auto [isVst3, architecture] = GetParam();
        const auto folder = "/windows-" + juce::String (architecture);

        // No debugger, so that a crash ends the program; no entries in the desktop's menus; no add-ons to download.
        juce::StringArray command { "env",
                                    "WINEPREFIX=" + scratchPath ("wine"),
                                    "WINEDEBUG=-all",
                                    "WINEDLLOVERRIDES=winedbg.exe,winemenubuilder.exe,mscoree,mshtml=",
                                    "wine",
                                    KESTRUNE_BUILD_FOLDER + folder + "/tools/host/kestrune_host.exe" };
        command.addArray (
            { "--module", toWindows (KESTRUNE_DIST_FOLDER + folder + (isVst3 ? "/Kestrune.vst3" : "/Kestrune.dll")) });
        // The output name is fixed, so windows.wav holds the sound of the latest run only.
        command.addArray ({ "--output", toWindows (scratchPath ("windows.wav")) });
        command.addArray (arguments);
        return runProgram (command);
    }
};

// The suite has no prefix, so a full name reads Wine.PlaysSixteenInstancesInOneProcess/Vst2_x86.
// GoogleTest wants these suffixes unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (, Wine,
                          testing::Values (Shipped { false, "x86" }, Shipped { true, "x86" },
                                           Shipped { false, "x86_64" }, Shipped { true, "x86_64" }),
                          [] (const auto& test)
                          { return std::string (test.param.isVst3 ? "Vst3_" : "Vst2_") + test.param.architecture; });

/** There are more effects than slots, so one setting takes the even types and another the odd ones. */
juce::MemoryBlock createState (const juce::File& module, int firstType)
{
    const auto plugin = HostedPlugin::load (module);
    int numUsed = 0;

    for (int type = firstType; type < EffectType::count; type += 2)
    {
        // The comparison needs effects that sound the same in two separate runs. Skipping before
        // numUsed rises leaves no gap in the slots.
        if (type == EffectType::randomPan)
            continue;

        // Fills the first slot of each band before the second. With three bands, the fifth effect
        // has numUsed 4 and lands in band 1, slot 1.
        const SlotAddress slot { numUsed % numBands, numUsed / numBands };
        SlotSetting { slot, type, { 0.4f, 0.5f, 0.3f, 0.4f, 0.6f, 1.0f } }.applyTo (*plugin);
        ++numUsed;
    }

    plugin->setParameter (ParameterIndex::eqOnOff, 1.0f);
    plugin->setParameter (ParameterIndex::eqMidGain, 0.7f);
    return plugin->getState();
}

Signal readChannel (const juce::String& name, int channel)
{
    const auto samples = Clip::readWav (scratchPath (name)).samples;
    return { samples.getReadPointer (channel), samples.getReadPointer (channel) + samples.getNumSamples() };
}

TEST_P (Wine, RestoresAStateFromLinuxAndSoundsTheSame)
{
    const auto linuxModule = linuxFolder + (GetParam().isVst3 ? "Kestrune.vst3" : "Kestrune.so");
    const auto linuxState = scratchPath ("linux.state"), windowsState = scratchPath ("windows.state");

    for (const auto firstType : { 1, 2 })
    {
        SCOPED_TRACE (firstType);
        const auto state = createState (linuxModule, firstType);
        ASSERT_TRUE (juce::File (linuxState).replaceWithData (state.getData(), state.getSize()));

        const auto onLinux = runProgram ({ KESTRUNE_HOST_PROGRAM, "--no-editor", "--module", linuxModule, "--state",
                                           linuxState, "--output", scratchPath ("linux.wav") });
        const auto onWindows = runWindowsHost (
            { "--no-editor", "--state", toWindows (linuxState), "--save-state", toWindows (windowsState) });
        // These must stop the test: in the second round the WAV files of the first still exist and
        // would be compared in place of the missing ones.
        ASSERT_EQ (onLinux.exitCode, 0);
        ASSERT_EQ (onWindows.exitCode, 0);
        // Loading and saving again on Windows has to reproduce the file byte for byte.
        EXPECT_TRUE (juce::File (windowsState).hasIdenticalContentTo (linuxState));

        for (const auto channel : { 0, 1 })
        {
            const auto expected = readChannel ("linux.wav", channel);
            // Two silent files would agree without proving anything, and the peak is the divisor
            // below.
            ASSERT_GT (peak (expected), 0.05f);
            // The limit is relative to the peak: -100 dB is a factor of 0.00001, so a peak of 0.5
            // allows a difference of 0.000005.
            EXPECT_LT (decibels (largestDifference (readChannel ("windows.wav", channel), expected) / peak (expected)),
                       -100.0);
        }
    }
}

TEST_P (Wine, PlaysSixteenInstancesInOneProcess)
{
    const auto result = runWindowsHost ({ "--no-editor", "--instances", "16", "--input", toWindows (writeToneFile()) });
    ASSERT_EQ (result.exitCode, 0);

    for (int instance = 1; instance <= 16; ++instance)
        EXPECT_TRUE (result.output.contains ("Instance " + juce::String (instance) + " plays")) << instance;
}

TEST_P (Wine, OpensAndClosesTheEditorWhilePlaying)
{
    // The other tests pass --no-editor; leaving it out is what makes the host open the window.
    const auto result = runWindowsHost ({ "--close-after", "2" });
    EXPECT_EQ (result.exitCode, 0);
    EXPECT_TRUE (result.output.contains ("The editor is open at 943 x 589"));
}
} // namespace

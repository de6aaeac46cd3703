/*
 * Checks how the window size and the preset folder are read from an XML settings file, corrected
 * and written back. Most tests put a text at the settings path, load it into an instance and
 * compare both the values in memory and the attributes on disk, as loading itself can rewrite the
 * file. The setters save at once, so a second instance or a fresh parse sees their effect. All of
 * this happens below "~", so a test that begins without a file needs a home folder that has none.
 */
#include "core/state/PluginSettingState.h"

#include "core/state/XmlStorage.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
struct Settings : testing::Test
{
    // create makes the missing parent folders too, which the write needs. The assertion leaves
    // only this helper, not the test that calls it.
    void writeFile (const juce::String& text) { ASSERT_TRUE (file.create() && file.replaceWithText (text)); }

    juce::String stored (const char* attribute) const
    {
        // Parses the file anew at each call, so the answer is what is on disk now. "unreadable"
        // tells a broken file from a missing attribute.
        const auto root = juce::parseXMLIfTagMatches (file, "KESTRUNE");
        return root != nullptr ? root->getStringAttribute (attribute) : "unreadable";
    }

    // file is built from home, so home must stay declared first.
    const juce::File home { "~" };
    const juce::File file = home.getChildFile (".config/Vornkel/Kestrune.settings");
    PluginSettingState settings;
};

TEST_F (Settings, FirstStartCreatesTheFileWithTheDefaults)
{
    settings.loadSettings();

    EXPECT_EQ (settings.getPresetLocation(), home.getChildFile ("Documents/Vornkel/Kestrune"));
    EXPECT_EQ (stored ("presetLocation"), settings.getPresetLocation().getFullPathName());
    EXPECT_EQ (stored ("window_width") + "x" + stored ("window_height"), "943x589");
}

TEST_F (Settings, WindowSizeIsReadByItsWidth)
{
    // The width decides. One that is not positive, as 0.5 is once cut to 0, or too large for an
    // int brings back the default size, whatever the height says. The default width also brings
    // its own height, so 943 by 700 becomes 943 by 589. Other widths keep the height given, and a
    // missing one reads as 0.
    const struct
    {
        const char* attributes;
        int width, height;
        const char* storedWidth;
    } cases[] { { "window_width='1179' window_height='737'", 1179, 737, "1179" },
                { "window_width='943' window_height='700'", 943, 589, "943" },
                { "window_width='1000.7'", 1000, 0, "1000" },
                { "window_width='-5' window_height='9'", 943, 589, "943" },
                { "window_width='0.5' window_height='9'", 943, 589, "943" },
                { "window_width='4294967295' window_height='9'", 943, 589, "943" },
                { "", 943, 589, "943" } };

    for (const auto& c : cases)
    {
        writeFile ("<KESTRUNE " + juce::String (c.attributes) + "/>");
        PluginSettingState instance;
        instance.loadSettings();

        EXPECT_EQ (instance.getWindowWidth(), c.width) << c.attributes;
        EXPECT_EQ (instance.getWindowHeight(), c.height) << c.attributes;
        // Loading has written the width back as it was understood, so 1000.7 is now stored as
        // 1000.
        EXPECT_EQ (stored ("window_width"), c.storedWidth);
        EXPECT_EQ (instance.getPresetLocation(), juce::File());
    }
}

TEST_F (Settings, APresetFolderThatIsNoAbsolutePathGivesWayToTheDefault)
{
    const auto defaultFolder = home.getChildFile ("Documents/Vornkel/Kestrune");
    const auto absolute = home.getChildFile ("Sounds").getFullPathName();

    // JUCE would expand a leading "~", as the home member does, yet here such a text counts as no
    // absolute path. Windows paths do not count either.
    const std::pair<juce::String, juce::File> cases[] {
        { "~\\", defaultFolder },
        { "~a/../b", defaultFolder },
        { "~", defaultFolder },
        { "~/Sounds", defaultFolder },
        { "Sounds", defaultFolder },
        { "./Sounds", defaultFolder },
        { "../Sounds", defaultFolder },
        { "C:\\Sounds", defaultFolder },
        { "\\\\host\\Sounds", defaultFolder },
        { absolute, absolute },
        { "", juce::File() },
    };

    for (const auto& [location, folder] : cases)
    {
        writeFile ("<KESTRUNE presetLocation='" + location + "'/>");
        PluginSettingState instance;
        instance.loadSettings();
        EXPECT_EQ (instance.getPresetLocation(), folder) << location;

        // Saving the window size writes the folder as well, so a refused path is replaced on disk
        // by the default.
        instance.setWindowSize (1179, 737);
        EXPECT_EQ (stored ("presetLocation"), folder.getFullPathName()) << location;
    }
}

TEST_F (Settings, ChangesReachTheNextInstanceAndForeignAttributesStay)
{
    writeFile ("<KESTRUNE theme='dark'/>");
    settings.loadSettings();
    settings.setPresetLocation (home.getChildFile ("Sounds"));
    settings.setWindowSize (1179, 737);

    // Reads only what the setters have already written, since nothing else asks the first instance
    // to save.
    PluginSettingState next;
    next.loadSettings();
    EXPECT_EQ (next.getPresetLocation(), home.getChildFile ("Sounds"));
    EXPECT_EQ (next.getWindowHeight(), 737);
    EXPECT_EQ (stored ("theme"), "dark");
}

TEST_F (Settings, AnUnreadableFileIsReplacedAtTheNextSave)
{
    // The second text opens 200000 nested elements and closes none, which would strain a parser
    // that recursed into each.
    for (const auto& text : { juce::String ("<KESTRUNE window_w"), juce::String::repeatedString ("<a>", 200000) })
    {
        writeFile (text);
        PluginSettingState instance;
        instance.loadSettings();
        EXPECT_EQ (instance.getWindowWidth(), 943);
        // Loading leaves a file it cannot parse as it is. EXPECT_TRUE keeps a failure from
        // printing 600000 characters.
        EXPECT_TRUE (file.loadFileAsString() == text);

        instance.setWindowSize (1179, 737);
        EXPECT_EQ (stored ("window_width"), "1179");
    }
}

TEST_F (Settings, ThoseInMemoryServeWhereTheFolderCannotBeMade)
{
    // A plain file now stands where the folder is needed, so nothing can be created below it.
    ASSERT_TRUE (home.getChildFile (".config").create());
    settings.loadSettings();
    EXPECT_EQ (settings.getPresetLocation(), home.getChildFile ("Documents/Vornkel/Kestrune"));

    settings.setPresetLocation (home.getChildFile ("Sounds"));
    settings.setWindowSize (1179, 737);
    EXPECT_EQ (settings.getPresetLocation(), home.getChildFile ("Sounds"));
    EXPECT_EQ (settings.getWindowWidth(), 1179);
}

TEST_F (Settings, AWriteThatIsCutShortLeavesTheOldFile)
{
    settings.loadSettings();

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 20 bytes; with the hard limit unchanged the process may
    // raise it again.
    const rlimit fullDisk { 20, usual.rlim_max };
    // Going over the limit raises SIGXFSZ, which would end the process; ignored, it lets the write
    // fail with an error.
    std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &fullDisk);
    settings.setWindowSize (1179, 737);
    // The limit applies to the whole process, so it is lifted before anything else writes a file.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_EQ (stored ("window_width"), "943");
    // No partly written temporary file may be left beside the settings.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}
} // namespace

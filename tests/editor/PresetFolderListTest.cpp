/*
 * Runs PresetFolderList on real folders, links and time stamps, and reads back what it lists and
 * why it stopped short. The fixture's static helpers make presets and set folder times, while
 * listedNames() flattens the list so that names and order are compared together. The getters show
 * what the last update() found, so update() comes before them. The last test follows update()'s
 * result while folders stay alike or change.
 */
#include "editor/PresetFolderList.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
struct PresetList : testing::Test
{
    static void addFile (const juce::File& file) { ASSERT_TRUE (file.create().wasOk()); }

    static timespec timeOf (const juce::File& folder)
    {
        struct stat status
        {
        };
        EXPECT_EQ (stat (folder.getFullPathName().toRawUTF8(), &status), 0);
        return status.st_mtim;
    }

    static void setTime (const juce::File& folder, timespec time)
    {
        // The first entry is the access time, the second the modification time. Nanoseconds
        // matter: juce::File sets times in milliseconds, which might not bring back exactly a time
        // taken by timeOf().
        const timespec times[] { time, time };
        ASSERT_EQ (utimensat (AT_FDCWD, folder.getFullPathName().toRawUTF8(), times, 0), 0);
    }

    /** Makes a folder's time an hour old, as of a library that was made before. */
    static void age (const juce::File& folder) { setTime (folder, { std::time (nullptr) - 3600, 0 }); }

    juce::StringArray listedNames() const
    {
        juce::StringArray names;

        for (const auto& folder : list.getSubFolders())
            for (const auto& preset : folder.presets)
                names.add (preset.getRelativePathFrom (root));

        for (const auto& preset : list.getRootPresets())
            names.add (preset.getFileName());

        return names;
    }

    const juce::File root = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("presets");
    PresetFolderList list;
};

TEST_F (PresetList, GoesNoDeeperThanItsBoundAndSaysSo)
{
    auto folder = root;

    // Puts one preset at every depth, named after that depth: 0.vnpreset in the root, 1.vnpreset
    // in d, and so on to one level beyond the bound.
    for (int level = 0; level <= PresetFolderList::deepestLevel + 1; ++level, folder = folder.getChildFile ("d"))
        addFile (folder.getChildFile (juce::String (level) + ".vnpreset"));

    list.update (root);
    EXPECT_EQ (list.getSubFolders().size(), (size_t) PresetFolderList::deepestLevel);
    EXPECT_EQ (list.getSubFolders().back().presets[0].getFileName(),
               juce::String (PresetFolderList::deepestLevel) + ".vnpreset");
    EXPECT_EQ (list.getCut(), PresetFolderList::Cut::depth);
}

TEST_F (PresetList, ListsNoMoreFoldersAndPresetsThanItsBoundsAndSaysSo)
{
    for (int i = 0; i < PresetFolderList::mostPresets + 3; ++i)
        addFile (root.getChildFile (juce::String (i).paddedLeft ('0', 5) + ".vnpreset"));

    list.update (root);
    EXPECT_EQ (list.getRootPresets().size(), PresetFolderList::mostPresets);
    EXPECT_EQ (list.getCut(), PresetFolderList::Cut::presets);

    root.deleteRecursively();

    for (int i = 0; i < PresetFolderList::mostFolders + 3; ++i)
        ASSERT_TRUE (root.getChildFile (juce::String (i).paddedLeft ('0', 5)).createDirectory());

    list.update (root);
    EXPECT_EQ (list.getSubFolders().size(), (size_t) PresetFolderList::mostFolders);
    EXPECT_EQ (list.getRootPresets().size(), 0);
    EXPECT_EQ (list.getCut(), PresetFolderList::Cut::folders);
}

TEST_F (PresetList, ListsEachRealFolderOnceUnderItsShortestWay)
{
    addFile (root.getChildFile ("x/y/1.vnpreset"));
    addFile (root.getChildFile ("x/.hidden/2.vnpreset"));
    addFile (root.getChildFile ("x/.3.vnpreset"));
    addFile (root.getChildFile (".4.vnpreset"));
    addFile (root.getChildFile ("5.vnpreset"));

    // Targets are relative to the folder that holds the link. So x/toY and a both lead to x/y, and
    // x/y/up leads back to the root, a loop that the scan has to end.
    for (const auto& [link, target] : { std::pair { "x/toY", "y" }, { "x/y/up", "../.." }, { "a", "x/y" } })
        ASSERT_TRUE (juce::File::createSymbolicLink (root.getChildFile (link), target, false));

    list.update (root);
    // x/y is listed as a, one step from the root, rather than by its own two steps. A preset whose
    // name starts with a dot is listed in x but not in the root, and the hidden folder is passed
    // over.
    EXPECT_EQ (listedNames().joinIntoString ("|"), "a/1.vnpreset|x/.3.vnpreset|5.vnpreset");
    EXPECT_EQ (list.getCut(), PresetFolderList::Cut::none);
}

TEST_F (PresetList, IsKeptWhileNoFolderChangesAndReadAgainWhereOneDoes)
{
    addFile (root.getChildFile ("x/1.vnpreset"));
    addFile (root.getChildFile ("2.vnpreset"));

    // A folder with a recent time is read again at each look, so both are aged to test the case
    // where the times decide.
    for (const auto& folder : { root, root.getChildFile ("x") })
        age (folder);

    EXPECT_TRUE (list.update (root));
    EXPECT_FALSE (list.update (root));
    EXPECT_FALSE (list.update (root));

    addFile (root.getChildFile ("x/3.vnpreset"));
    EXPECT_TRUE (list.update (root));
    EXPECT_EQ (listedNames().joinIntoString ("|"), "x/1.vnpreset|x/3.vnpreset|2.vnpreset");

    // A change that leaves a folder's time as it was, as one within a tick of a coarse clock does, is seen as long as
    // that time is recent: the folder is read again at each look.
    const auto recent = timeOf (root.getChildFile ("x"));
    EXPECT_FALSE (list.update (root));
    addFile (root.getChildFile ("x/4.vnpreset"));
    setTime (root.getChildFile ("x"), recent);
    EXPECT_TRUE (list.update (root));
    EXPECT_EQ (listedNames().joinIntoString ("|"), "x/1.vnpreset|x/3.vnpreset|x/4.vnpreset|2.vnpreset");

    age (root.getChildFile ("x"));
    // The names are the same as at the last update, but the folder's time has moved, and that
    // counts as a change.
    EXPECT_TRUE (list.update (root));
    EXPECT_FALSE (list.update (root));

    EXPECT_TRUE (list.update (root.getChildFile ("x")));
    EXPECT_EQ (listedNames().joinIntoString ("|"), "1.vnpreset|3.vnpreset|4.vnpreset");
}
} // namespace

/*
 * Works through the main menu, the preset menu, the arrows and the save dialogs, and checks the
 * effect on the processor and on the files of the preset folder. The fixture joins one open editor
 * with its processor and folder; presets are written by processors of their own, so making one
 * does not touch the editor under test. A click may only start a load, so tests let the editor
 * rest before they read the result. Later tests make allocations, disk writes or folders go wrong
 * and check that the old state survives. The tests of failing memory share one pattern: grant one
 * more allocation each round until nothing fails.
 */
#include "core/state/XmlStorage.h"
#include "tests/editor/EditorRig.h"
#include "tests/plugin/HangWatch.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/Utf16.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
// One fixture serves three test suites through the aliases below it, so a change here reaches all
// of them. GoogleTest makes a new one for each test.
struct MainMenu : testing::Test
{
    /** The preset is named after its file. */
    juce::File addPreset (const juce::String& path, const ProcessorRig::Settings& settings = {})
    {
        const auto file = folder.getChildFile (path);
        ProcessorRig source (settings);
        // Takes only the last part of the path: "x/Y/2.vnpreset" holds a preset named "2".
        source.processor.setPresetName (file.getFileNameWithoutExtension());
        EXPECT_TRUE (XmlStorage::writeFile (*source.processor.createStateXml(), file));
        return file;
    }

    /** Clicks an arrow and returns the name that the header then shows. */
    juce::String step (const char* buttonId)
    {
        rig.click (buttonId);
        rig.rest();
        return rig.shownPresetName();
    }

    EditorRig rig;
    // Bound to the rig above, so it must stay declared after it. The folder below is a copy taken
    // at the start, and keeps its value when a test gives the processor another location.
    KestruneAudioProcessor& processor = rig.processor;
    const juce::File folder = processor.getPresetLocation();
};

using PresetBrowsing = MainMenu;
using PresetSaving = MainMenu;

TEST_F (MainMenu, ListsItsCommandsAndShowsTheAboutBox)
{
    rig.click ("menu");
    EXPECT_EQ (Modal::menuItems(), "Save|Save as...||Initialize||Set Preset Folder Location|Open Preset Folder||"
                                   "Reset Window Size||Visit Vornkel|Go to Manual Page|Bug Report||About");
    Modal::pick ("About");
    rig.rest();
    EXPECT_TRUE (Modal::message().contains ("Kestrune by Vornkel\n \nVST is a trademark"));

    const auto longestLine = "VST is a trademark of Steinberg Media Technologies GmbH";
    const auto font = Modal::front().getLookAndFeel().getAlertWindowMessageFont();
    // A window wider than the longest line leaves room for it unbroken.
    EXPECT_GT (Modal::front().getWidth(), font.getStringWidth (longestLine)) << "no line is broken";

    Modal::press ("OK");
    EXPECT_FALSE (Modal::isOpen());
    // The one component left on the desktop is the editor itself.
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
}

TEST_F (MainMenu, HandsTheFolderAndTheWebPagesToTheDesktop)
{
    // Stands in for the desktop's opener and writes what it is given to the log, so that no real
    // program starts.
    const auto log = EditorRig::installFakeProgram ("xdg-open");
    // A shell would run the command in this name. It must arrive as plain text in the address,
    // with "$", the brackets and the spaces written as %24, %28, %29 and %20.
    const auto oddFolder = folder.getChildFile ("$(echo run)");
    processor.setPresetLocation (oddFolder);

    const std::vector<std::pair<const char*, juce::String>> items {
        { "Open Preset Folder", "file://" + folder.getFullPathName() + "/%24%28echo%20run%29" },
        { "Visit Vornkel", "https://vornkel.example/" },
        { "Go to Manual Page", "https://vornkel.example/kestrune/manual" },
        { "Bug Report", "https://vornkel.example/contact" }
    };

    for (const auto& [item, opened] : items)
    {
        rig.mainMenu (item);
        ASSERT_TRUE (pumpUntil ([&] { return log.getSize() > 0; })) << item;
        EXPECT_EQ (log.loadFileAsString().trim(), opened);
        // The wait above ends as soon as the log holds something, so each round needs an empty
        // start.
        log.deleteFile();
    }

    // Nothing in the test itself creates this folder; it has to appear when it is set or opened.
    EXPECT_TRUE (oddFolder.isDirectory());
}

TEST_F (MainMenu, InitializeGivesAFreshInstance)
{
    addPreset ("Busy.vnpreset", { { "midband_fxslot3", ProcessorRig::typeValue (EffectType::reverb) },
                                  { "midband_fx3knob1", 0.8f },
                                  { "lowband_solo", 1.0f } });
    // Before Initialize, everything that it should put back is moved: the sound, the slot order,
    // the other snapshot, the snapshot shown and the current file.
    step ("preset_right");
    processor.setSlotOrder (0, 54321);
    rig.click ("snapshot_copypaste");
    rig.click ("comparebutton");
    rig.mainMenu ("Initialize");

    ProcessorRig fresh;
    // Initialize gives this name, so the instance to compare with needs it too, as the name is
    // part of what is saved.
    fresh.processor.setPresetName ("init*");
    EXPECT_EQ (rig.save(), fresh.save());
    EXPECT_EQ (rig.shownSlotOrder (0), 12345);
    EXPECT_EQ (rig.copyCaption(), "A > B");
    EXPECT_EQ (processor.getCurrentPresetFile(), juce::File());
}

TEST_F (MainMenu, AChosenPresetFolderIsRememberedAndCancellingKeepsIt)
{
    const auto other = juce::File ("~/Elsewhere");
    other.createDirectory();

    // The same folder is typed both times, so only the button makes the difference. Cancel must
    // come first: after Open the old folder would no longer be the one kept.
    for (const auto& [button, expected] : { std::pair { "Cancel", folder }, { "Open", other } })
    {
        rig.mainMenu ("Set Preset Folder Location");
        Modal::typeFileName (other.getFullPathName());
        Modal::press (button);

        EXPECT_FALSE (Modal::isOpen());
        // Asks a new processor, which shows that the choice is remembered beyond the instance that
        // made it.
        EXPECT_EQ (ProcessorRig().processor.getPresetLocation(), expected);
    }
}

//==============================================================================
TEST_F (PresetBrowsing, TheMenuListsFoldersSideBySideAndThenThePresetsAndLoadsOne)
{
    // Each of these files holds a valid preset, even notes.txt, so the name and the place alone
    // decide what is listed.
    for (const auto* path : { "b.vnpreset", "A.vnpreset", "C.vnpreset", ".hidden.vnpreset", "notes.txt", "x/1.vnpreset",
                              ".trash/3.vnpreset", "empty/notes.txt" })
        addPreset (path);

    const auto file = addPreset ("x/Y/2.vnpreset", { { "masterfx_type", ProcessorRig::typeValue (EffectType::delay) },
                                                     { "masterfx_knob1", 0.9f },
                                                     { "midband_solo", 1.0f } });
    rig.click ("preset");
    // Folders come first, with the subfolder Y beside its parent x, and then the presets without
    // regard to case. The folder that has no preset stands in brackets, and names that start with
    // a dot are left out.
    EXPECT_EQ (Modal::menuItems(), "[empty]|x|Y|A|b|C");
    Modal::pick ("Y");
    Modal::pick ("2");
    rig.rest();

    // The last argument makes the order of the attributes count as well.
    EXPECT_TRUE (processor.createStateXml()->isEquivalentTo (XmlStorage::readFile (file).get(), false));
    EXPECT_EQ (processor.getCurrentPresetFile(), file);
    EXPECT_EQ (rig.shownPresetName(), "2");
}

TEST_F (PresetBrowsing, FolderLinksAreFollowedButNotInCircles)
{
    addPreset ("a/1.vnpreset");
    addPreset ("b/2.vnpreset");

    // The system resolves these targets from the folder of the link, so "a/up" leads back to the
    // preset folder itself. None of the three reaches a folder that is not listed already.
    for (const auto& [link, target] : { std::pair { "a/toB", "../b" }, { "b/toA", "../a" }, { "a/up", ".." } })
        ASSERT_TRUE (juce::File::createSymbolicLink (folder.getChildFile (link), target, false));

    rig.click ("preset");
    EXPECT_EQ (Modal::menuItems(), "a|b");
}

TEST_F (PresetBrowsing, TheArrowsGoRoundAndCarryOnAfterInitialize)
{
    // With no preset in the folder, the arrow does nothing and the first name stays.
    EXPECT_EQ (step ("preset_right"), "Preset");

    for (const auto* path : { "b.vnpreset", "A.vnpreset", "x/1.vnpreset" })
        addPreset (path);

    // The presets run 1, A, b, as those in folders come first. With none loaded, left starts at
    // the end, and right from there goes round to 1.
    EXPECT_EQ (step ("preset_left"), "b");
    EXPECT_EQ (step ("preset_right"), "1");
    rig.mainMenu ("Initialize");
    // Initialize leaves no current file, yet the arrows go on from 1 to A instead of starting
    // again.
    EXPECT_EQ (step ("preset_right"), "A");

    rig.saveAs ("Z");
    EXPECT_EQ (step ("preset_left"), "b");
}

TEST_F (PresetBrowsing, AChoiceRightAfterALoadIsDropped)
{
    for (const auto* path : { "1.vnpreset", "2.vnpreset", "3.vnpreset" })
        addPreset (path);

    // The second click is queued right behind the load, so that a slow machine cannot reopen the gate in between.
    rig.click ("preset_right");
    juce::MessageManager::callAsync ([&] { rig.click ("preset_right"); });
    rig.rest();

    // Had the second click counted, 2 would be shown. The step after it finds the arrows working
    // again.
    EXPECT_EQ (rig.shownPresetName(), "1");
    EXPECT_EQ (step ("preset_right"), "2");
}

TEST_F (PresetBrowsing, DamagedFilesChangeNothingAndDoNotBlockTheWay)
{
    const auto good = addPreset ("1.vnpreset", { { "master_pan", 0.2f } });
    // The first file breaks off in the middle of its XML, and the second is complete XML with
    // another root element, so they must be refused for different reasons.
    folder.getChildFile ("2.vnpreset").replaceWithText (good.loadFileAsString().substring (0, 3000));
    folder.getChildFile ("3.vnpreset").replaceWithText ("<OTHER presetName=\"other\"/>");
    addPreset ("4.vnpreset");

    step ("preset_right");
    const auto before = rig.save();

    // The two steps land on 2 and 3. Neither loads, and 1 stays current, but the arrows remember
    // how far they came: the next step reaches 4 instead of trying 2 again.
    for (int i = 0; i < 2; ++i)
    {
        step ("preset_right");
        EXPECT_EQ (rig.save(), before);
        EXPECT_EQ (processor.getCurrentPresetFile(), good);
    }

    EXPECT_EQ (step ("preset_right"), "4");
    EXPECT_EQ (step ("preset_right"), "1");
}

TEST_F (PresetBrowsing, PassesOverWhatIsNoRegularFileAndNeverWaitsForIt)
{
    using Make = std::function<bool (const juce::File&)>;
    // Returns a function that makes a link to the target. It keeps only the pointer, so the target
    // must be a string literal or live as long.
    const auto linkTo = [] (const char* target)
    { return [target] (const juce::File& link) { return juce::File::createSymbolicLink (link, target, false); }; };

    const std::tuple<const char*, Make, const char*> oddFiles[] {
        { "a link to an endless device", linkTo ("/dev/zero"), "2" },
        { "a link to nothing", linkTo ("/nowhere"), "2" },
        { "a pipe", [] (const juce::File& pipe) { return mkfifo (pipe.getFullPathName().toRawUTF8(), 0600) == 0; },
          "2" },
        { "a folder", [] (const juce::File& odd) { return odd.createDirectory().wasOk(); }, "[1.vnpreset]|2" },
        { "a preset longer than any that an instance writes",
          [] (const juce::File& odd)
          {
              const juce::String start ("<KESTRUNE master_pan='0.9' presetName='"), end ("'/>");
              // The text is plain ASCII, one byte for each character, so the name fills the file
              // to exactly one byte over the limit. Its pan of 0.9 appears in no other preset
              // here, so a load would show.
              const auto nameLength = XmlStorage::largestDocumentBytes + 1 - start.length() - end.length();
              return odd.replaceWithText (start + juce::String::repeatedString ("x", nameLength) + end);
          },
          "1|2" },
    };

    const auto odd = folder.getChildFile ("1.vnpreset");
    const auto good = addPreset ("2.vnpreset", { { "master_pan", 0.2f } });
    // A read that never ends cannot fail an expectation, so the watch is started again for each
    // kind of file.
    HangWatch hangWatch (std::chrono::seconds (60));

    for (const auto& [what, make, listed] : oddFiles)
    {
        SCOPED_TRACE (what);
        hangWatch.begin (what);
        ASSERT_TRUE (make (odd));
        rig.click ("preset");
        EXPECT_EQ (Modal::menuItems(), listed);
        juce::PopupMenu::dismissAllActiveMenus();
        rig.rest();

        // Listed while it was a preset, and then made into something else.
        odd.deleteRecursively();
        addPreset ("1.vnpreset", { { "master_pan", 0.8f } });
        rig.click ("preset");
        // Makes 2 the current preset, so that a refused load has a known sound and file to leave
        // alone.
        Modal::pick ("2");
        rig.rest();
        const auto before = rig.save();

        rig.click ("preset");
        // The menu is still open and lists 1 as the preset that it was. The pick therefore meets
        // the changed file, and the check has to come at loading, not only at listing.
        ASSERT_TRUE (odd.deleteFile() && make (odd));
        Modal::pick ("1");
        rig.rest();
        EXPECT_EQ (rig.save(), before);
        EXPECT_EQ (processor.getCurrentPresetFile(), good);

        // Clears the place for the next kind of file. By default JUCE does not follow links here,
        // so only the link goes and not its target.
        odd.deleteRecursively();
    }
}

TEST_F (PresetBrowsing, KeepsEveryCharacterOfANameInUtf8AndInUtf16)
{
    // JUCE would write the characters beyond ASCII as references.
    const auto name = juce::String::fromUTF8 ("gtr \xf0\x9f\x8e\xb8 \xc3\xa9");
    const auto text = "<?xml version=\"1.0\"?>\n<KESTRUNE presetName=\"" + name + "\" master_pan=\"0.25\"/>\n";
    const auto utf16 = Utf16::unitsOf (text);

    juce::MemoryBlock withByteOrderMark ("\xef\xbb\xbf", 3);
    withByteOrderMark.append (text.toRawUTF8(), text.getNumBytesAsUTF8());

    const std::pair<const char*, juce::MemoryBlock> encodings[] {
        { "UTF-8", { text.toRawUTF8(), text.getNumBytesAsUTF8() } },
        { "UTF-8 with a byte-order mark", withByteOrderMark },
        { "UTF-16, little-endian", Utf16::encode (utf16, false) },
        { "UTF-16, big-endian", Utf16::encode (utf16, true) },
    };

    const auto file = addPreset ("Guitar.vnpreset");

    for (const auto& [encoding, contents] : encodings)
    {
        ASSERT_TRUE (file.replaceWithData (contents.getData(), contents.getSize()));
        // Puts the name and the pan back to other values between the encodings; otherwise a file
        // that failed to load could pass on what the one before had left.
        processor.setCurrentPresetFile ({});
        processor.setPresetName ("Preset");
        rig.set ({ { "master_pan", 0.5f } });
        EXPECT_EQ (step ("preset_right"), name) << encoding;
        EXPECT_EQ (rig.get ("master_pan"), 0.25f);
    }
}

/** A preset folder of its own, shown in an editor of its own, holding the presets 1 and 2, of which 1 is current. */
struct PresetShelf
{
    explicit PresetShelf (const char* name)
        : folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name))
    {
        for (const auto& [preset, pan] : { std::pair { "1", 0.2f }, { "2", 0.8f } })
        {
            ProcessorRig source ({ { "master_pan", pan } });
            source.processor.setPresetName (preset);
            EXPECT_TRUE (XmlStorage::writeFile (*source.processor.createStateXml(),
                                                folder.getChildFile (preset + juce::String (".vnpreset"))));
        }

        rig.processor.setPresetLocation (folder);
        // With 1 current, a step to the right leads to 2 and one to the left back to 1, which
        // timeSteps relies on.
        rig.processor.setCurrentPresetFile (folder.getChildFile ("1.vnpreset"));
    }

    /** Clicks an arrow, and returns the seconds that the editor took to find the next preset and load it. */
    double timeStep (const char* arrow)
    {
        const auto start = std::chrono::steady_clock::now();
        rig.click (arrow);
        // Delivers only what is waiting and does not rest, as a rest would be measured too. The
        // caller has to let the editor rest before the next step.
        deliverPendingMessages();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    /** The presets of the menu, opened and closed, whose texts are left in menuItems. */
    juce::Array<juce::File> listed()
    {
        rig.click ("preset");
        menuItems = Modal::menuItems();
        juce::PopupMenu::dismissAllActiveMenus();
        rig.rest();

        juce::Array<juce::File> files;

        // Item numbers start at 1, since JUCE returns 0 for a menu closed without a choice. The
        // first number without a file ends the list.
        for (int itemId = 1; rig.editor->getPresetFile (itemId) != juce::File(); ++itemId)
            files.add (rig.editor->getPresetFile (itemId));

        return files;
    }

    const juce::File folder;
    EditorRig rig;
    juce::String menuItems;
};

/** Takes the link away before the home folder is deleted, whatever happens. */
struct LinkToTheRoot
{
    explicit LinkToTheRoot (const juce::File& linkToUse) : link (linkToUse)
    {
        EXPECT_TRUE (juce::File::createSymbolicLink (link, "/", false));
    }

    // Removes the link itself, not what it leads to. Left in place, it would put the whole file
    // system below the home folder.
    ~LinkToTheRoot() { link.deleteFile(); }

    const juce::File link;
};

/** Steps between the presets 1 and 2 of each shelf in turn, the first time (where the folder is walked) and then seven
    times, and tells whether the fastest step of each shelf keeps within a few times that of the plain one.
*/
testing::AssertionResult timeSteps (std::vector<std::pair<const char*, PresetShelf*>> shelves)
{
    // Even runs step right to 2 and odd ones left to 1, so after all eight runs each shelf is back
    // at 1, ready for another attempt.
    constexpr int numRuns = 8;
    constexpr double longestStep = 2.0, largestRatio = 3.0;
    std::vector<double> first (shelves.size()), fastest (shelves.size(), std::numeric_limits<double>::max());

    for (int run = 0; run < numRuns; ++run)
    {
        const auto isRight = run % 2 == 0;

        // Each run steps through all shelves in turn, so a machine that is busy for a while slows
        // the plain folder as well as the others.
        for (size_t i = 0; i < shelves.size(); ++i)
        {
            const auto seconds = shelves[i].second->timeStep (isRight ? "preset_right" : "preset_left");

            // Gives up at once, as seven more steps of this length would only delay the answer.
            if (seconds > longestStep)
                return testing::AssertionFailure() << "a step in " << shelves[i].first << " took " << seconds << " s";

            // The first step includes the walk of the folder and is only reported. The fastest of
            // the others is the one least disturbed by the rest of the machine.
            if (run == 0)
                first[i] = seconds;
            else
                fastest[i] = std::min (fastest[i], seconds);
        }

        for (const auto& [what, shelf] : shelves)
        {
            // Outside the measured time: lets the load finish and makes sure that the step went
            // where it should, as a dropped click would be very fast.
            shelf->rig.rest();

            if (shelf->rig.shownPresetName() != (isRight ? "2" : "1"))
                return testing::AssertionFailure()
                       << "the step in " << what << " led to " << shelf->rig.shownPresetName();
        }
    }

    juce::String times, tooSlow;

    for (size_t i = 0; i < shelves.size(); ++i)
    {
        times << (i > 0 ? ", " : "") << shelves[i].first << ": " << juce::String (first[i] * 1000.0, 2) << " first, "
              << juce::String (fastest[i] * 1000.0, 2) << " then";

        // The first shelf is the measure for the others. If its fastest step takes 2 ms, theirs
        // may take up to 6 ms.
        if (fastest[i] > largestRatio * fastest[0])
            tooSlow << "A step in " << shelves[i].first << " took " << juce::String (fastest[i] / fastest[0], 1)
                    << " times as long as in " << shelves[0].first << ". ";
    }

    testing::Test::RecordProperty ("stepMs", times.toStdString());
    auto result = tooSlow.isEmpty() ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << tooSlow << "Milliseconds for " << times;
}

/** A folder reached by two links from each of the fourteen before it is reached in 16,384 ways, and a link to the root
    leads to every folder of the machine: each is listed once, and the walk stops at its bounds (PresetFolderList).
    Each step is timed against a step in a plain folder; the machine may be busy, so up to three times in all.
*/
TEST (PresetBrowsingTime, StepsInTimeThatGrowsNotWithWhatLinksLeadToAndListsEachFolderOnce)
{
    HangWatch hangWatch (std::chrono::seconds (60));
    hangWatch.begin ("making the folders");

    PresetShelf plain ("plain"), doubled ("doubled"), everything ("everything");
    // Declared after the shelves and so destroyed before them, while the folder that holds the
    // link is still in use by its editor.
    const LinkToTheRoot toTheRoot (everything.folder.getChildFile ("root"));

    constexpr int numLevels = 14;
    auto level = doubled.folder;

    for (int i = 1; i <= numLevels; ++i)
    {
        // The levels lie beside the shelf's folder and not in it, so only the links lead to them.
        // Two links at each of 14 levels make 2 to the power of 14 = 16,384 ways to the last one.
        const auto next = doubled.folder.getSiblingFile ("levels").getChildFile (juce::String (i));
        ASSERT_TRUE (next.createDirectory());

        for (const auto* link : { "a", "b" })
            ASSERT_TRUE (juce::File::createSymbolicLink (level.getChildFile (link), next.getFullPathName(), false));

        level = next;
    }

    ProcessorRig deep ({ { "master_pan", 0.4f } });
    // Put into the last level, so it is found only by a walk that follows the links all the way
    // down.
    ASSERT_TRUE (XmlStorage::writeFile (*deep.processor.createStateXml(), level.getChildFile ("deep.vnpreset")));

    hangWatch.begin ("stepping");
    auto result = testing::AssertionFailure();

    // Stops at the first attempt that keeps within the limits.
    for (int attempt = 0; attempt < 3 && ! result; ++attempt)
        result = timeSteps ({ { "a plain folder", &plain },
                              { "a folder with double links", &doubled },
                              { "a folder with a link to the root", &everything } });

    EXPECT_TRUE (result);

    hangWatch.begin ("listing");
    const auto deepOnes = doubled.listed();
    EXPECT_EQ (std::count_if (deepOnes.begin(), deepOnes.end(),
                              [] (const juce::File& file) { return file.getFileName() == "deep.vnpreset"; }),
               1);

    const auto all = everything.listed();
    // The shelf's own presets still stand at the end, although the list was cut: what the link
    // leads to must not push them out.
    EXPECT_EQ (all.getLast(), everything.folder.getChildFile ("2.vnpreset"));
    EXPECT_TRUE (everything.menuItems.fromLastOccurrenceOf ("|1|", true, false).startsWith ("|1|2||[Only the first "))
        << "the last item says that the list was cut";
}

//==============================================================================
TEST_F (PresetSaving, TheFirstSaveAsksForANameAndCreatesTheFolderAndTheNextJustWrites)
{
    // The folder must not exist yet, or the test could not show that saving creates it.
    ASSERT_FALSE (folder.exists());
    const auto file = folder.getChildFile ("mine.vnpreset");

    rig.saveAs ("mine", "Save");
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (rig.shownPresetName(), "mine");

    rig.set ({ { "master_pan", 0.25f } });
    rig.mainMenu ("Save");
    EXPECT_FALSE (Modal::isOpen());
    EXPECT_TRUE (processor.createStateXml()->isEquivalentTo (XmlStorage::readFile (file).get(), false));
    // The preset is the only entry, so the second save left no temporary file beside it.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (PresetSaving, TheExtensionIsAppendedWhereItLacksAndTheFolderIsKeptForNextTime)
{
    rig.saveAs ("sub/name.txt");
    // Another extension counts as part of the name, so the preset's own is added behind it and
    // taken off again for the name shown.
    EXPECT_EQ (processor.getCurrentPresetFile(), folder.getChildFile ("sub/name.txt.vnpreset"));
    EXPECT_EQ (rig.shownPresetName(), "name.txt");

    rig.saveAs ("LOUD.VNPRESET");
    // The extension is recognised in capitals and not added twice. The name was given without a
    // folder and lands in "sub", where the save before it went.
    EXPECT_EQ (processor.getCurrentPresetFile(), folder.getChildFile ("sub/LOUD.VNPRESET"));
}

TEST_F (PresetSaving, AsksBeforeTheAppendedExtensionOverwritesAFile)
{
    const auto file = addPreset ("Old.vnpreset", { { "master_pan", 0.25f } });

    // Cancel comes first and must leave the pan of 0.25 in the file. Overwrite then writes the
    // editor's own sound, whose pan stands at 0.5.
    for (const auto& [answer, name, pan] : { std::tuple { "Cancel", "Preset", 0.25 }, { "Overwrite", "Old", 0.5 } })
    {
        rig.saveAs ("Old");
        Modal::press (answer);

        EXPECT_FALSE (Modal::isOpen());
        EXPECT_EQ (processor.getPresetName(), name);
        EXPECT_EQ (XmlStorage::readFile (file)->getDoubleAttribute ("master_pan"), pan);
    }
}

TEST_F (PresetSaving, ADialogCancelledWhileMemoryRunsOutGoesOrStaysWhole)
{
    // Each round opens a new dialog and lets one more allocation succeed during the click on
    // Cancel, until a click gets through without a failure.
    for (int granted = 0, failed = 1; failed; ++granted)
    {
        rig.mainMenu ("Save as...");
        auto& fileBox = *findAll<juce::TextEditor> (Modal::front()).at (0);
        // The dialog is cancelled while its text box holds the keyboard focus, so giving up the
        // focus is part of what runs out of memory.
        fileBox.grabKeyboardFocus();
        ASSERT_TRUE (pumpUntil ([&] { return fileBox.hasKeyboardFocus (false); }, 2000));

        auto& cancel = find<juce::Button> (Modal::front(), "Cancel");
        failed = failOperatorNewAfter (granted,
                                       [&]
                                       {
                                           try
                                           {
                                               Mouse::click (cancel);
                                           }
                                           catch (const std::bad_alloc&)
                                           {
                                           }
                                       });
        rig.rest();

        // A click that came to nothing is made again.
        if (Modal::isOpen())
            Modal::press ("Cancel");

        rig.rest();
        ASSERT_FALSE (Modal::isOpen()) << "allocation " << granted;
    }
}

/** Cuts every write short, as a full disk does. */
class FullDisk
{
public:
    FullDisk()
    {
        // By default this signal ends the process when a file grows past the limit. Ignored, it
        // lets the write fail with an error that the program can report.
        std::signal (SIGXFSZ, SIG_IGN);
        getrlimit (RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit stays as it was, since without special
        // rights a process could not raise it again in the destructor.
        const rlimit small { 4096, usual.rlim_max };
        setrlimit (RLIMIT_FSIZE, &small);
    }

    ~FullDisk() { setrlimit (RLIMIT_FSIZE, &usual); }

private:
    rlimit usual {};
};

TEST_F (PresetSaving, AFailedWriteSaysSoAndLeavesEverythingAsItWas)
{
    const auto file = addPreset ("Old.vnpreset");
    const auto content = file.loadFileAsString();
    step ("preset_right");
    // Gives the processor a name that is not in the file, so that a failed save which touched the
    // name would be noticed.
    processor.setPresetName ("Renamed");

    for (const auto isUnderNewName : { false, true })
    {
        {
            // The limit holds for every file that the process writes, so it ends with this block,
            // before the message is read and answered.
            const FullDisk fullDisk;
            isUnderNewName ? rig.saveAs ("New") : rig.mainMenu ("Save");
        }

        EXPECT_TRUE (Modal::message().contains ("could not be saved"));
        Modal::press ("OK");

        EXPECT_EQ (file.loadFileAsString(), content);
        // Neither a half-written "New" nor a temporary file may remain beside the old preset.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
        EXPECT_EQ (rig.shownPresetName(), "Renamed");
        EXPECT_EQ (processor.getCurrentPresetFile(), file);
    }
}

//==============================================================================
/** Notes the update that it asked for. */
struct NotingUpdater : juce::AsyncUpdater
{
    void handleAsyncUpdate() override { handled = true; }
    bool handled = false;
};

TEST (Messages, AnUpdateAskedForWhileMemoryRunsOutStillComes)
{
    // Between two of a host's events the queue is empty, as a closed dialog finds it when it asks for its callback.
    std::array<NotingUpdater, 8> updaters;
    // Empties the queue, so that the first request below has to start from nothing.
    deliverPendingMessages();

    for (auto& updater : updaters)
        failAllocationAfter (0, [&] { updater.triggerAsyncUpdate(); });

    for (auto& updater : updaters)
        EXPECT_TRUE (pumpUntil ([&] { return updater.handled; }, 1000));
}

TEST (SaveDialog, ItsFileBoxGoesWhereMemoryRunsOutAsItIsDeleted)
{
    for (int granted = 0, failed = 1; failed; ++granted)
    {
        auto fileBox = std::make_unique<juce::TextEditor>();
        fileBox->setText ("abc");
        // Nothing is caught here: a destructor does not throw by default, so an exception that
        // left it would end the process. The pointer is null in any case, as reset clears it
        // before it deletes.
        failed = failOperatorNewAfter (granted, [&] { fileBox.reset(); });
        EXPECT_EQ (fileBox, nullptr);
    }
}

/** Makes what the function makes, with each of its allocations by operator new failing in turn. Only the sanitizers'
    checks, at the end, can see what a failure left behind. What the first making keeps for the process, such as the
    connection to the display, is made without a failure first, as an editor has it already.
*/
void makeWithEachFailure (const std::function<void()>& make)
{
    make();

    for (int granted = 0, failed = 1; failed; ++granted)
        failed = failOperatorNewAfter (granted,
                                       [&]
                                       {
                                           try
                                           {
                                               make();
                                           }
                                           catch (const std::bad_alloc&)
                                           {
                                           }
                                       });
}

TEST (SaveDialog, ItsPartsAreMadeWholeOrLeaveNothing)
{
    makeWithEachFailure ([] { const juce::TextEditor fileBox; });

    // Made outside the counted calls, so that only the button's own allocations fail.
    juce::LookAndFeel_V4 look;
    // The look returns a bare pointer that the caller owns, and the temporary unique_ptr deletes
    // the button at the end of the statement.
    makeWithEachFailure ([&] { std::unique_ptr<juce::Button> (look.createFileBrowserGoUpButton()); });

    makeWithEachFailure (
        []
        {
            juce::ListBox list;
            // A size makes the list lay out its content, so that this work meets the failures too.
            list.setBounds (0, 0, 100, 200);
        });

    using Browser = juce::FileBrowserComponent;
    makeWithEachFailure (
        []
        {
            // An empty file makes JUCE start in the current working directory; no filter and no
            // preview are given.
            const Browser browser (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                                   juce::File(), nullptr, nullptr);
        });
}
} // namespace

/*
 * Drives the plug-in's editor with mouse events and menu picks, then compares what it shows with
 * what the processor holds and what is stored. An EditorRig joins a processor and its editor, and
 * small helpers turn a state into a short text, such as a size or the switches of the bands, so
 * that one comparison covers it. Part of the editor's work arrives by messages and timers, so a
 * check usually follows a run of the message loop (rest, deliverPendingMessages or pumpUntil).
 * Where two actions follow each other without that run, their closeness is the point of the test.
 * The window size and the default look outlive a single rig, so tests open several rigs to see
 * them passed on.
 */
#include "editor/Kestrune_GuiMain.h"
#include "editor/meters/SegmentedMeter.h"
#include "lookandfeel/DefaultLookScope.h"
#include "tests/editor/EditorRig.h"
#include "tests/support/AllocationCount.h"
#include "tools/host/DisplayErrors.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <thread>

namespace
{
using Editor = KestruneAudioProcessorEditor;

juce::File settingsFile()
{
    return juce::File ("~/.config/Vornkel/Kestrune.settings");
}

juce::String sizeOf (const juce::Component& component)
{
    return juce::String (component.getWidth()) + " x " + juce::String (component.getHeight());
}

// Runs the message loop until the editor's size timer has stopped, and returns false if that never
// comes within pumpUntil's limit. It returns at once if the timer is not running, so the size must
// be changed before the call.
[[nodiscard]] bool waitForSizeTimer (EditorRig& rig)
{
    return pumpUntil ([&] { return ! rig.editor->isTimerRunning (Editor::windowSizeTimer); });
}

/** The M and S switches of the three bands as their parameters stand, such as "M- -S M-". */
juce::String switches (EditorRig& rig)
{
    // One entry for each band in index order, with M before S: a band that is both muted and
    // soloed reads "MS", and three untouched bands read "-- -- --".
    juce::StringArray bands;

    for (int band = 0; band < numBands; ++band)
        bands.add (juce::String (isOn (rig.get (parameterId (band, BandControl::mute))) ? "M" : "-")
                   + (isOn (rig.get (parameterId (band, BandControl::solo))) ? "S" : "-"));

    return bands.joinIntoString (" ");
}

/** Effects far from their defaults, and switches that the solo rules would not leave alone. */
const ProcessorRig::Settings awkwardSound { { "lowband_fxslot1", ProcessorRig::typeValue (EffectType::chorus) },
                                            { "lowband_fx1knob1", 0.91f },
                                            { "masterfx_type", ProcessorRig::typeValue (EffectType::delay) },
                                            { "masterfx_knob2", 0.13f },
                                            { "masterfx_button1", 1.0f },
                                            { "lowband_solo", 1.0f },
                                            { "lowband_mute", 1.0f },
                                            { "highband_solo", 1.0f } };

//==============================================================================
TEST (MainPanel, LaysOutItsSectionsAsSharesOfItsSize)
{
    // Each text is x, y, width and height, listed in the order of the panel's children. The gap
    // between the first two sections shows the rounding: 292 - 17 - 271 = 4 at the full width, 234
    // - 14 - 217 = 3 at 943, and 118 - 8 - 108 = 2 at 471, where a plain share of 4 would be 1.6.
    const std::vector<std::tuple<int, int, juce::StringArray>> layouts {
        { 1179,
          737,
          { "17 41 271 642", "292 41 271 642", "567 41 271 642", "17 687 821 46", "842 41 319 234", "842 480 319 203",
            "842 279 319 197" } },
        { 943,
          589,
          { "14 33 217 512", "234 33 217 512", "454 33 217 512", "14 548 657 38", "674 33 254 187", "674 383 254 162",
            "674 223 254 157" } },
        { 471, 294, { "8 16 108 258", "118 16 108 258" } }, // the margins stop shrinking at 2
    };

    EditorRig rig;
    auto& panel = *findAll<Kestrune_GuiMain> (*rig.editor).at (0);

    for (const auto& [width, height, sections] : layouts)
    {
        rig.editor->setSize (width, height);
        EXPECT_EQ (panel.getBounds(), rig.editor->getLocalBounds());

        // The loop follows the length of the list, so at the smallest size only the first two
        // children are compared. JUCE numbers children from back to front, so a change of stacking
        // order breaks this test as well.
        for (int i = 0; i < sections.size(); ++i)
            EXPECT_EQ (panel.getChildComponent (i)->getBounds().toString(), sections[i]);
    }
}

TEST (MainPanel, PutsEachHeaderButtonWhereAClickFindsIt)
{
    // Only x and width differ from button to button; all of them share y = 11 and height = 19.
    const std::vector<std::tuple<const char*, int, int>> buttons {
        { "comparebutton", 141, 53 }, { "snapshot_copypaste", 206, 53 }, { "menu", 488, 83 }, { "preset", 579, 277 },
        { "preset_left", 862, 25 },   { "preset_right", 893, 25 },       { "undo", 953, 41 }, { "redo", 999, 41 }
    };

    EditorRig rig;
    rig.editor->setSize (1179, 737);

    for (const auto& [id, x, width] : buttons)
    {
        auto& button = find (*rig.editor, id);
        EXPECT_EQ (button.getBounds().toString(), juce::Rectangle (x, 11, width, 19).toString());
        // Fails if another component covers the middle of the button. The bounds are relative to
        // the button's parent while getComponentAt takes the editor's coordinates, so the two
        // agree only as long as that parent starts at the editor's top left corner.
        EXPECT_EQ (rig.editor->getComponentAt (button.getBounds().getCentre()), &button) << id;
    }
}

//==============================================================================
TEST (EditorWindow, OpensAtAUsableSizeWhateverIsStored)
{
    // The height follows from the width at 0.625: a stored 1000 x 0 opens at 1000 x 625. Sizes
    // that are far too large or too small are not clamped to the nearest limit but give way to 943
    // x 589, the size that a reset also gives.
    const std::vector<std::tuple<int, int, const char*>> cases { { 1179, 737, "1179 x 737" },
                                                                 { 471, 294, "471 x 294" },
                                                                 { 1000, 0, "1000 x 625" },
                                                                 { 2000000000, 1250000000, "943 x 589" },
                                                                 { 12, 7, "943 x 589" } };

    for (const auto& [width, height, expected] : cases)
    {
        // This processor is gone before the editor's rig is made, so the size can reach the editor
        // only through storage that outlives an instance.
        ProcessorRig().processor.setWindowSize (width, height);
        EXPECT_EQ (sizeOf (*EditorRig().editor), expected);
    }
}

TEST (EditorWindow, ResizesWithinItsLimitsAndProportions)
{
    EditorRig rig;
    // Off the desktop the editor has no native window, so no window manager has a say in the sizes
    // that follow.
    rig.editor->removeFromDesktop();
    EXPECT_TRUE (rig.editor->isResizable());

    // The drag of 236 x 118 starts from 943 x 589. The width becomes 943 + 236 = 1179, and the
    // height 737 rather than 589 + 118 = 707, as the proportions win. The second drag starts from
    // there and would leave 179 x 237, so the lower limit takes over.
    for (const auto& [pixels, expected] : { std::pair { 236, "1179 x 737" }, { -1000, "471 x 294" } })
    {
        juce::Component& corner = *findAll<juce::ResizableCornerComponent> (*rig.editor).at (0);
        // The corner notes the editor's bounds on mouseDown and applies the drag to them, so the
        // three events must come in this order and on the same corner.
        corner.mouseDown (Mouse::eventOn (corner));
        corner.mouseDrag (Mouse::eventOn (corner, { pixels, pixels / 2 }));
        corner.mouseUp (Mouse::eventOn (corner));
        EXPECT_EQ (sizeOf (*rig.editor), expected);
    }

    // The upper limits are eight times 1179 x 737.
    EXPECT_EQ (rig.editor->getConstrainer()->getMaximumWidth(), 9432);
    EXPECT_EQ (rig.editor->getConstrainer()->getMaximumHeight(), 5896);
}

TEST (EditorWindow, RemembersItsSizeForOtherInstancesUntilItIsReset)
{
    EditorRig rig;
    rig.editor->setSize (1179, 737);
    ASSERT_TRUE (waitForSizeTimer (rig));
    // The first editor is still open here, so its size must have been stored by the time the timer
    // stopped, not when the editor closes.
    EXPECT_EQ (sizeOf (*EditorRig().editor), "1179 x 737");

    rig.mainMenu ("Reset Window Size");
    ASSERT_TRUE (waitForSizeTimer (rig));
    EXPECT_EQ (sizeOf (*rig.editor), "943 x 589");
    // Looks for the attributes as raw text, so their names, their order and the space between them
    // all count.
    EXPECT_TRUE (settingsFile().loadFileAsString().contains ("window_width=\"943\" window_height=\"589\""));
}

TEST (EditorWindow, OpeningItChangesNoParameter)
{
    EditorRig rig (awkwardSound);
    rig.rest();
    // Two processors get the same settings, and only one of them has an editor. An editor that
    // applied its solo rules on opening would change the low band, which is both soloed and muted.
    EXPECT_EQ (rig.save(), ProcessorRig (awkwardSound).save());
}

TEST (EditorWindow, TheDefaultLookPassesToAnEditorThatRemains)
{
    const auto isOurLook = []
    { return dynamic_cast<Kestrune_CLAF_Main*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };

    EditorRig first, second, third;

    // Closes the newest editor and then the oldest. The default must survive both, whether the one
    // that leaves came after or before the one that stays.
    for (auto* rig : { &third, &first })
    {
        rig->close();
        EXPECT_TRUE (isOurLook());
        // The cast above tells only the type of the look. Asking the remaining editor for a colour
        // also shows that its look can still be used.
        EXPECT_EQ (second.editor->findColour (juce::AlertWindow::backgroundColourId).getARGB(), 0xff222222);
    }

    second.close();
    EXPECT_FALSE (isOurLook());
}

/** A window that takes note of each change of look, as an open editor does: each note takes memory. */
struct NotingWindow final : juce::Component
{
    NotingWindow()
    {
        // JUCE unloads Xlib as it shuts down, which would make what Xlib keeps for the process look leaked.
        [[maybe_unused]] static void* const keptLoaded = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);
        ignoreDisplayErrors();
        setBounds (-10000, -10000, 100, 100);
        // JUCE tells the components on the desktop when the default look changes. Without this
        // call lookAndFeelChanged would not be reached, and its allocation could not be made to
        // fail.
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
    }

    void lookAndFeelChanged() override { notes.add ("look changed"); }

    juce::StringArray notes;
};

/** Installs a look for a moment; a scope that finds no memory installs none. */
void installBriefly (juce::LookAndFeel& look)
{
    // The exception ends here and does not pass through failAllocationAfter. When nothing fails,
    // the scope ends inside the block, so the default is handed back before the function returns.
    try
    {
        const DefaultLookScope scope (look);
    }
    catch (const std::bad_alloc&)
    {
    }
}

TEST (EditorWindow, OneWhoseLookFindsNoMemoryLeavesTheDefaultToTheEditorBefore)
{
    // Declared before the scope, and therefore destroyed after it: the default look must outlive
    // its installation.
    Kestrune_CLAF_Main first;
    const DefaultLookScope live (first);
    const NotingWindow window;
    bool failed = true;

    // Lets no allocation succeed, then one, then two, and so on, so that each allocation on the
    // way fails once. The loop ends with the first round in which nothing failed.
    for (int granted = 0; failed; ++granted)
    {
        {
            // Built outside the counted call, so that only the installation runs out of memory. It
            // is destroyed before the check below, which would find a default that still pointed
            // to it.
            Kestrune_CLAF_Main second;
            failed = failAllocationAfter (granted, [&] { installBriefly (second); });
        }

        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &first) << "allocation " << granted;
    }
}

TEST (EditorWindow, OpeningAndClosingLeavesNoThreadAndNoWindow)
{
    // Linux keeps one directory for each thread of the process here.
    const auto countThreads = []
    { return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories); };

    // One editor is opened and closed before counting, so that threads which start once and stay
    // for the process do not look like a leak.
    EditorRig rig;
    rig.rest();
    rig.close();
    const auto threadsBefore = countThreads();

    for (int i = 0; i < 50; ++i)
    {
        rig.open();
        deliverPendingMessages();
        rig.close();
    }

    // A thread may need a moment to end, hence the wait. The count may also fall below the earlier
    // one, as a thread counted then may have ended since.
    EXPECT_TRUE (pumpUntil ([&] { return countThreads() <= threadsBefore; }));
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

/** Hears of every repaint that a component or one of its children asks for. */
struct RepaintCounter final : juce::CachedComponentImage
{
    // Keeps a reference, so the counter must outlive the component that owns this image. The test
    // declares the counter before its rig for that reason.
    explicit RepaintCounter (int& counter) : count (counter) {}

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    // The result is true, as the count has just been raised from zero or more. JUCE then passes
    // the request on to the window as usual.
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }

    int& count;
};

TEST (EditorWindow, RepaintsNothingUntilASignalMovesTheMeters)
{
    int numRepaints = 0;
    // With these two bands muted, the signal below can light only the meters of the low band and
    // of the output.
    EditorRig rig (ProcessorRig::Settings { { "midband_mute", 1.0f }, { "highband_mute", 1.0f } });
    rig.settle();
    rig.render (silence (rig.samples (1.0)));
    rig.rest();
    // The editor takes ownership of the image. Installing it asks for a repaint too, which is why
    // the count is set back to zero afterwards.
    rig.editor->setCachedComponentImage (new RepaintCounter (numRepaints));

    // The size timer's wait spans several rounds of the meters.
    numRepaints = 0;
    // Called directly, so the size timer runs though no bounds change.
    rig.editor->resized();
    ASSERT_TRUE (waitForSizeTimer (rig));
    EXPECT_EQ (numRepaints, 0);

    const auto litMeters = [&]
    {
        juce::String pattern;

        for (auto* meter : findAll<SegmentedMeter> (*rig.editor))
            pattern << (meter->getNumLitSegments() > 0 ? "#" : ".");

        return pattern;
    };

    // The right channel of the low band and of the output.
    rig.render ({ silence (rig.samples (0.2)), sine (60.0, rig.sampleRate, rig.samples (0.2)) });
    EXPECT_TRUE (pumpUntil ([&] { return litMeters() == ".#.....#"; })) << litMeters();
    // Shows that the counter does hear of repaints, without which the zero above would prove
    // nothing.
    EXPECT_GT (numRepaints, 0);
}

//==============================================================================
TEST (SoloAndMute, ClicksAndAutomationFollowTheRules)
{
    // The steps build on each other. A solo mutes the other two bands, and a second solo takes its
    // place. Ending the solo lifts the mutes. The last step mutes the band that is soloed, which
    // ends its solo and frees the others.
    const std::vector<std::pair<const char*, const char*>> steps {
        { "lowband_solo", "-S M- M-" }, { "midband_solo", "M- -S M-" },  { "highband_mute", "M- -S --" },
        { "midband_solo", "-- -- --" }, { "highband_solo", "M- M- -S" }, { "highband_mute", "-- -- M-" },
    };

    EditorRig clicked, automated;

    for (const auto& [id, expected] : steps)
    {
        clicked.click (id);
        EXPECT_EQ (switches (clicked), expected) << id;

        // The parameter is flipped, 0 to 1 or 1 to 0, on another thread as a host may do. The name
        // is copied into the lambda because C++17 cannot capture a structured binding itself.
        std::thread ([&, name = id] { automated.set ({ { name, 1.0f - automated.get (name) } }); }).join();
        deliverPendingMessages();
        EXPECT_EQ (switches (automated), expected) << id;
    }
}

TEST (SoloAndMute, AClickCountsEvenRightAfterAPresetLoad)
{
    EditorRig rig;
    rig.processor.raiseLoadNotification();
    // The rig loads its own untouched state, so the switches start off and the click alone
    // accounts for the result. Nothing waits between the load and the click.
    rig.load (rig.save());
    rig.click ("midband_solo");
    EXPECT_EQ (switches (rig), "M- -S M-");
}

//==============================================================================
TEST (Restoring, AHostsLoadComesBackExactlyFromAnyThread)
{
    ProcessorRig source (awkwardSound);
    source.processor.setSlotOrder (1, 31524);
    source.processor.setSnapshotIndex (VnParamBase::snapshotB);
    source.processor.setPresetName ("From the host");
    const auto state = source.save();

    for (const auto isOnOtherThread : { false, true })
    {
        EditorRig rig;
        // Makes the editor differ from the state to come, so that a switch left over from it would
        // show in the comparison.
        rig.click ("midband_solo");

        if (isOnOtherThread)
            std::thread ([&] { rig.load (state); }).join();
        else
            rig.load (state);

        rig.rest();
        EXPECT_EQ (rig.save(), state);
        EXPECT_EQ (rig.shownSlotOrder (1), 31524);
        EXPECT_EQ (rig.shownPresetName(), "From the host");
        EXPECT_EQ (rig.copyCaption(), "B > A");
    }
}

TEST (Restoring, CompareSwitchesBetweenTwoExactSoundsAndCopyMakesThemOne)
{
    EditorRig rig (awkwardSound);
    const auto soundA = rig.processor.getParameterValues();
    // Moves the second effect down by one: 12345 becomes 13245.
    Mouse::click (find (find (*rig.editor, "highband_slot2"), "Down1"));
    EXPECT_EQ (rig.processor.getSlotOrder (2), 13245);

    const auto compare = [&] (const char* caption, int slotOrder)
    {
        rig.click ("comparebutton");
        rig.rest();
        EXPECT_EQ (rig.copyCaption(), caption);
        EXPECT_EQ (rig.shownSlotOrder (2), slotOrder);
        return rig.processor.getParameterValues();
    };

    EXPECT_EQ (compare ("B > A", 12345), ParamDefinitionTable::get().getDefaultValues());
    // This sound was noted before the slots were moved and must still match, so the slot order is
    // compared apart from the parameter values.
    EXPECT_EQ (compare ("A > B", 13245), soundA);

    // Copies A over B, so the next compare leads to B but finds the sound and the slot order of A.
    rig.click ("snapshot_copypaste");
    EXPECT_EQ (compare ("B > A", 13245), soundA);
}

TEST (Restoring, ACompareClickRightAfterALoadLeavesNoTrace)
{
    EditorRig rig;
    const auto state = ProcessorRig (awkwardSound).save();
    rig.load (state);
    rig.click ("comparebutton");
    rig.rest();

    EXPECT_EQ (rig.save(), state);
    EXPECT_FALSE (find<juce::Button> (*rig.editor, "comparebutton").getToggleState());
}

//==============================================================================
TEST (UndoButtons, EachActionIsOneStepThatComesBackExactly)
{
    EditorRig rig;
    rig.processor.setPresetLocation (juce::File ("~/Presets"));
    const auto preset = rig.processor.getPresetLocation().getChildFile ("Awkward.vnpreset");
    ASSERT_TRUE (preset.create().wasOk() && ProcessorRig (awkwardSound).processor.createStateXml()->writeTo (preset));

    // The rest in mid-drag gives the editor time to close the step too early. Both halves of the
    // drag must still come back with one undo.
    const auto dragWithAPause = [&]
    {
        auto& knob = find (find (*rig.editor, "midband_slot2"), "Rate");
        knob.mouseDown (Mouse::eventOn (knob));
        knob.mouseDrag (Mouse::eventOn (knob, { 40, 0 }));
        rig.rest();
        knob.mouseDrag (Mouse::eventOn (knob, { 80, 0 }));
        knob.mouseUp (Mouse::eventOn (knob, { 80, 0 }));
    };

    const std::vector<std::function<void()>> actions {
        [&] { rig.chooseEffect ("midband_slot2", EffectType::chorus); },
        dragWithAPause,
        [&] { rig.click ("midband_solo"); },
        [&]
        {
            // Copying changes no parameter, so the two menu picks together make one step.
            rig.contextMenu ("midband_slot2", { "Copy" });
            rig.contextMenu ("master_fxslot", { "Paste" });
        },
        [&] {
            rig.contextMenu ("midband_slot2", { "FX Select", "OverDrive" });
        },
        [&] { rig.click ("preset_right"); },
        [&] { rig.mainMenu ("Initialize"); },
    };

    // Entry 0 is the sound at the start and entry n the sound after n actions: seven actions give
    // eight sounds.
    std::vector sounds { rig.processor.getParameterValues() };

    for (const auto& action : actions)
    {
        action();
        rig.rest();
        // An action without effect would put the sounds out of step with the undo history, so the
        // test stops there.
        ASSERT_NE (rig.processor.getParameterValues(), sounds.back());
        sounds.push_back (rig.processor.getParameterValues());
    }

    const auto expectAfterClick = [&] (const char* id, size_t step)
    {
        rig.click (id);
        rig.rest();
        EXPECT_EQ (rig.processor.getParameterValues(), sounds[step]) << id << " to step " << step;
    };

    // The index is lowered after the comparison, so it runs from 6 to 0 without an unsigned value
    // going below zero. The first undo leads to entry 6, the sound before Initialize.
    for (auto step = actions.size(); step-- > 0;)
        expectAfterClick ("undo", step);

    for (size_t step = 1; step < sounds.size(); ++step)
        expectAfterClick ("redo", step);
}

TEST (UndoButtons, ClosingTheEditorInMidDragEndsTheStep)
{
    EditorRig rig;
    auto& knob = find (*rig.editor, "Low/Mid");
    knob.mouseDown (Mouse::eventOn (knob));
    knob.mouseDrag (Mouse::eventOn (knob, { 125, 0 }));
    // The button is still down here, and the knob's reference is dead from now on. Were the step
    // left open, the mute below would join it, and one undo would take back the frequency as well.
    rig.close();
    rig.open();
    rig.rest();

    rig.click ("lowband_mute");
    rig.click ("undo");
    EXPECT_EQ (rig.get ("lowband_mute"), 0.0f);
    EXPECT_EQ (rig.get ("lowmid_freq"), 1.0f);
}

//==============================================================================
TEST (ClosingTheEditor, TakesEveryMenuAndDialogWithItAndDropsTheirResults)
{
    const auto saveAs = [] (EditorRig& rig, const char* name)
    {
        // The file must exist before the dialog is answered, or no question about overwriting
        // would appear.
        rig.processor.getPresetLocation().getChildFile ("Old.vnpreset").create();
        rig.saveAs (name);
    };

    const auto typeAFolder = [] (EditorRig& rig)
    {
        rig.mainMenu ("Set Preset Folder Location");
        Modal::typeFileName ("~");
    };

    const auto openEffectList = [] (EditorRig& rig) { find<juce::ComboBox> (*rig.editor, "fxmenu").showPopup(); };

    // Each opens something. The text names an item or button that is also tried just before the editor goes.
    const std::vector<std::pair<std::function<void (EditorRig&)>, juce::String>> cases {
        { [] (auto& rig) { rig.click ("menu"); }, "Initialize" },
        { [] (auto& rig) { rig.rightClick ("lowband_slot1"); }, "FX Select" },
        { [] (auto& rig) { rig.rightClick ("Low Band"); }, "Set All FX Slots None" },
        { openEffectList, "Reverb" },
        { [] (auto& rig) { rig.mainMenu ("About"); }, "OK" },
        { typeAFolder, "Open" },
        { [] (auto& rig) { rig.mainMenu ("Save as..."); }, "Cancel" },
        { [&] (auto& rig) { saveAs (rig, "Old"); }, "Overwrite" },
        { [&] (auto& rig) { saveAs (rig, "Old.vnpreset"); }, "Overwrite" },
        { [] (auto& rig) { rig.click ("preset"); }, "Old" },
    };

    for (const auto& [openSomething, answer] : cases)
    {
        for (const auto isAnswered : { false, true })
        {
            SCOPED_TRACE (answer);
            auto rig = std::make_unique<EditorRig> (awkwardSound);
            const auto before = rig->save();
            const auto folder = rig->processor.getPresetLocation();

            openSomething (*rig);
            // Proves that something modal did open; otherwise the checks after closing would pass
            // for nothing.
            EXPECT_TRUE (find (*rig->editor, "undo").isCurrentlyBlockedByAnotherModalComponent());

            // Dialogs are top-level windows whose buttons are clicked, while menus are not and
            // have their items picked by text.
            if (isAnswered && dynamic_cast<juce::TopLevelWindow*> (&Modal::front()) != nullptr)
                Mouse::click (find<juce::Button> (Modal::front(), answer));
            else if (isAnswered)
                Modal::pick (answer);

            rig->close();
            EXPECT_FALSE (Modal::isOpen());

            // Without an answer the processor goes too, before the waiting messages are delivered,
            // so a late callback would meet neither editor nor processor. After an answer it
            // stays, so that its state and folder can be compared.
            if (! isAnswered)
                rig.reset();

            deliverPendingMessages();
            EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
            EXPECT_TRUE (rig == nullptr || (rig->save() == before && rig->processor.getPresetLocation() == folder));
        }
    }
}
} // namespace

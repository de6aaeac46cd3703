#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"
#include "tests/plugin/HangWatch.h"
#include "tests/plugin/Modules.h"
#include "tests/plugin/PrivateDisplay.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Programs.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedVst3.h"

namespace
{
using Area = juce::Rectangle<int>;
using Point = juce::Point<int>;

juce::String xdotool (const juce::String& commands)
{
    return runProgram (juce::StringArray::fromTokens ("xdotool " + commands, false)).output;
}

juce::String moveTo (Point point)
{
    return "mousemove " + juce::String (point.x) + " " + juce::String (point.y);
}

/** The visible windows, child windows included, whose names match a regular expression. */
std::vector<Area> findWindows (const juce::String& namePattern)
{
    const auto report = xdotool ("search --onlyvisible --name " + namePattern + " getwindowgeometry --shell %@");
    const auto words = juce::StringArray::fromTokens (report, "=\n", {});
    std::vector<Area> windows;

    for (int x = words.indexOf ("X"); x >= 0; x = words.indexOf ("X", false, x + 1))
        windows.emplace_back (words[x + 1].getIntValue(), words[x + 3].getIntValue(), words[x + 5].getIntValue(),
                              words[x + 7].getIntValue());

    return windows;
}

[[nodiscard]] bool waitUntil (const std::function<bool()>& condition)
{
    // Looking at the screen holds up the message loop, which therefore gets a longer turn.
    return pumpUntil ([&] { return juce::MessageManager::getInstance()->runDispatchLoopUntil (20) && condition(); },
                      60000);
}

/** Counts every visible window but the screen itself. */
[[nodiscard]] bool waitForWindows (size_t count)
{
    return waitUntil ([=] { return findWindows ("^").size() == count + 1; });
}

[[nodiscard]] bool waitForValue (HostedPlugin& plugin, int index, float value)
{
    return waitUntil ([&] { return std::abs (plugin.getParameter (index) - value) < 1.0e-4f; });
}

/** The colours of an area of the screen, as text. */
juce::String pictureOf (Area area)
{
    const auto crop =
        juce::String::formatted ("%dx%d+%d+%d", area.getWidth(), area.getHeight(), area.getX(), area.getY());
    return runProgram ({ "import", "-window", "root", "-crop", crop, "-depth", "8", "txt:-" }).output;
}

void click (const EditorWindow& window, Point inEditor)
{
    xdotool (moveTo (window.getScreenPosition() + inEditor) + " click 1");
}

const Point masterBypass (869, 50);

/** Waits until an area of the screen shows more than one colour and stays the same, and returns its picture. */
juce::String settledPictureOf (Area area)
{
    juce::String previous, picture;

    const auto hasSettled = [&]
    {
        previous = std::exchange (picture, pictureOf (area));
        const auto pixels = picture.fromFirstOccurrenceOf ("\n", false, false); // after a line on the format
        const auto colour = pixels.fromFirstOccurrenceOf ("#", true, false).substring (0, 7);
        return picture == previous && pixels.replace (colour, "").contains ("#");
    };

    return waitUntil (hasSettled) ? picture : juce::String();
}

/** Clicks the master bypass on and off again, and tells whether the editor took each click and drew it anew. */
testing::AssertionResult takesClicksAndRedraws (const juce::Component& window, HostedPlugin& plugin)
{
    // A button under the pointer is drawn otherwise, so the pointer leaves after each click.
    const auto awayFromEditors = moveTo ({ 0, 0 });
    xdotool (awayFromEditors);

    const auto button = Area (12, 12).withCentre (window.getScreenPosition() + masterBypass);
    const auto unpressed = settledPictureOf (button);

    if (unpressed.isEmpty())
        return testing::AssertionFailure() << "the editor is never drawn";

    for (const auto value : { 1.0f, 0.0f })
    {
        xdotool (moveTo (window.getScreenPosition() + masterBypass) + " click 1 " + awayFromEditors);

        if (! waitForValue (plugin, ParameterIndex::masterBypass, value))
            return testing::AssertionFailure() << "the click that sets the bypass to " << value << " is not taken";

        if (! waitUntil ([&] { return (pictureOf (button) == unpressed) == (value == 0.0f); }))
            return testing::AssertionFailure() << "the button is not drawn anew as the bypass becomes " << value;
    }

    return testing::AssertionSuccess();
}

struct RealMouse : testing::TestWithParam<bool>
{
    static void SetUpTestSuite() { usePrivateDisplay(); }

    [[nodiscard]] bool waitForValue (int index, float value) { return ::waitForValue (*plugin, index, value); }

    Point onScreen (Point inEditor) const { return window->getScreenPosition() + inEditor; }
    void click (Point inEditor) const { ::click (*window, inEditor); }
    bool showsWhiteAt (Point inEditor) const
    {
        return pictureOf ({ onScreen (inEditor), onScreen (inEditor) + Point (1, 1) }).contains ("#FFFFFF");
    }

    /** Clicks at a fraction of the open menu's height. */
    static void pickFromMenu (double position)
    {
        // JUCE ignores a click on a menu that is not yet a quarter of a second old.
        const auto seenAtMs = juce::Time::getMillisecondCounterHiRes();
        ASSERT_TRUE (waitUntil ([=] { return juce::Time::getMillisecondCounterHiRes() > seenAtMs + 300.0; }));

        const auto menu = findWindows ("^menu$").at (0);
        xdotool (moveTo (menu.getRelativePoint (0.5, position)) + " click 1");
    }

    const std::unique_ptr<HostedPlugin> plugin = loadAndPrepare (GetParam() ? vst3Module : vst2Module);
    std::optional<EditorWindow> window;
};

INSTANTIATE_TEST_SUITE_P (, RealMouse, testing::Bool(), [] (const auto& test) { return test.param ? "Vst3" : "Vst2"; });

TEST_P (RealMouse, ChoosesAnEffectTurnsAKnobAndLeavesPopupsOpenAsTheEditorCloses)
{
    constexpr size_t hostAndEditor = 2, withPopup = 3;
    constexpr SlotAddress slot { 0, 0 };
    const Point effectMenu (100, 152), firstKnob (37, 182), mainMenu (423, 17);
    const Point gapUnderEffectMenu (100, 384);

    window.emplace (*plugin);
    ASSERT_TRUE (waitForWindows (hostAndEditor));

    click (effectMenu);
    ASSERT_TRUE (waitForWindows (withPopup));
    pickFromMenu ((EffectType::chorus + 0.5) / (EffectType::highestValue + 1));
    ASSERT_TRUE (waitForValue (slot.typeIndex(), 5.0f / 28.0f));
    ASSERT_TRUE (waitForValue (slot.controlIndex (0), 0.3f)) << "the default of Chorus's rate";
    ASSERT_TRUE (waitForWindows (hostAndEditor));
    EXPECT_TRUE (waitUntil ([&] { return showsWhiteAt (gapUnderEffectMenu); }))
        << "the menu leaves no picture behind, though the mouse and the meters are still";

    // A knob's whole range is 250 pixels.
    xdotool (moveTo (onScreen (firstKnob)) + " mousedown 1 " + moveTo (onScreen (firstKnob).translated (0, -100)));
    EXPECT_TRUE (waitForValue (slot.controlIndex (0), 0.7f));
    xdotool ("mouseup 1");

    click (mainMenu);
    ASSERT_TRUE (waitForWindows (withPopup));
    window.reset();
    ASSERT_TRUE (waitForWindows (0));

    window.emplace (*plugin);
    ASSERT_TRUE (waitForWindows (hostAndEditor));
    click (masterBypass);
    EXPECT_TRUE (waitForValue (ParameterIndex::masterBypass, 1.0f)) << "nothing modal is left to swallow the click";

    click (mainMenu);
    ASSERT_TRUE (waitForWindows (withPopup));
    pickFromMenu (0.97); // About
    ASSERT_TRUE (waitUntil ([] { return findWindows ("^menu$").empty(); }) && waitForWindows (withPopup));
    window.reset();
    EXPECT_TRUE (waitForWindows (0)) << "the About box goes with the editor";
}
/** Two instances of a VST3 module, with both editors open in the same host, borrow the host's one run loop. */
TEST (TwoVst3Editors, OutliveEachOther)
{
    usePrivateDisplay();

    for (const int closedFirst : { 0, 1 })
    {
        SCOPED_TRACE ("the editor that closes first is number " + std::to_string (closedFirst + 1));
        const std::unique_ptr<HostedPlugin> plugins[] { loadAndPrepare (vst3Module), loadAndPrepare (vst3Module) };
        std::optional<EditorWindow> windows[2];
        windows[0].emplace (*plugins[0]);
        windows[1].emplace (*plugins[1]);
        windows[1]->setTopLeftPosition (windows[0]->getBounds().getBottomLeft().translated (0, 20));
        ASSERT_TRUE (waitForWindows (4));

        windows[closedFirst].reset();
        ASSERT_TRUE (waitForWindows (2));

        const auto left = 1 - closedFirst;
        EXPECT_TRUE (takesClicksAndRedraws (*windows[left], *plugins[left]));
        windows[left].reset(); // JUCE's wrapper once hung here
        EXPECT_TRUE (waitForWindows (0));
    }
}

/** A host that also calls the editors' event handler from a thread of its engine, which ends as the engine closes,
    and then removes both instances from its own thread. The first instance's editor is open until its instance goes,
    or only until the engine closes. The parameters are the instance removed first and whether that editor stays open.
*/
struct PassingHostThread : testing::TestWithParam<std::tuple<int, bool>>
{
    static void SetUpTestSuite() { usePrivateDisplay(); }

    void callFromPassingThread (const juce::String& when)
    {
        watch.begin ("calling the event handler from a passing thread " + when);
        ASSERT_GT (HostedVst3::callEventHandlersFromPassingThread(), 0) << "an open editor registers its handler";
    }

    HangWatch watch { std::chrono::seconds (90) }; // longer than any wait for the screen
};

INSTANTIATE_TEST_SUITE_P (, PassingHostThread, testing::Combine (testing::Values (0, 1), testing::Bool()),
                          [] (const auto& test)
                          {
                              return std::string (std::get<0> (test.param) == 0 ? "FirstGoesFirst" : "SecondGoesFirst")
                                     + (std::get<1> (test.param) ? "WithItsEditorOpen" : "AfterItsEditorClosed");
                          });

TEST_P (PassingHostThread, LeavesEditorsThatWorkAndInstancesThatGoWithoutWaiting)
{
    const auto [first, keepsEditorOpen] = GetParam();
    const auto second = 1 - first;

    // Each order is tried 50 times, half of them with the editor open.
    for (int round = 0; round < 25; ++round)
    {
        const auto inRound = " in round " + juce::String (round);
        SCOPED_TRACE ("round " + std::to_string (round));

        watch.begin ("loading two instances" + inRound);
        std::unique_ptr<HostedPlugin> plugins[] { loadAndPrepare (vst3Module), loadAndPrepare (vst3Module) };
        std::optional<EditorWindow> windows[2];

        watch.begin ("opening the first instance's editor" + inRound);
        windows[0].emplace (*plugins[0]);
        ASSERT_TRUE (waitForWindows (2));
        ASSERT_TRUE (takesClicksAndRedraws (*windows[0], *plugins[0]));
        callFromPassingThread ("with the first editor open" + inRound);

        if (! keepsEditorOpen)
        {
            watch.begin ("closing the first instance's editor" + inRound);
            windows[0].reset();
            ASSERT_TRUE (waitForWindows (0));
        }

        watch.begin ("removing instance " + juce::String (first + 1) + inRound);
        windows[first].reset();
        plugins[first].reset();

        watch.begin ("opening the editor of the instance that is left" + inRound);

        if (! windows[second].has_value())
            windows[second].emplace (*plugins[second]);

        ASSERT_TRUE (waitForWindows (2));
        ASSERT_TRUE (takesClicksAndRedraws (*windows[second], *plugins[second]));
        callFromPassingThread ("with the editor of the instance that is left open" + inRound);

        watch.begin ("removing instance " + juce::String (second + 1) + inRound);
        windows[second].reset();
        plugins[second].reset();
        ASSERT_TRUE (waitForWindows (0));
    }
}

/** A host that opens an editor from a thread of its own, which then ends, and goes on from its UI thread. The editor
    must still be served, and close.
*/
TEST (Vst3EditorOpenedFromAPassingThread, WorksAndClosesOnceThatThreadHasEnded)
{
    usePrivateDisplay();
    const auto plugin = loadAndPrepare (vst3Module);

    juce::Component window;
    window.setBounds (60, 60, 943, 589);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);

    std::string failure;
    std::thread passing (
        [&]
        {
            try
            {
                plugin->openEditor (window.getWindowHandle());
            }
            catch (const std::runtime_error& error)
            {
                failure = error.what();
            }
        });

    passing.join();
    ASSERT_EQ (failure, "");
    ASSERT_TRUE (waitForWindows (2));
    EXPECT_TRUE (takesClicksAndRedraws (window, *plugin));

    HangWatch watch (std::chrono::seconds (90));
    watch.begin ("closing the editor that a passing thread opened");
    plugin->closeEditor();
    EXPECT_TRUE (waitForWindows (1));
}
} // namespace

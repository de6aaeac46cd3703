#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"
#include "tests/plugin/Modules.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Programs.h"
#include "tools/host/EditorWindow.h"

namespace
{
using Area = juce::Rectangle<int>;
using Point = juce::Point<int>;

/** Moves this process to an X server whose pointer and focus no other test can touch. It ends with its last client. */
void usePrivateDisplay()
{
    if (static bool isInUse = false; std::exchange (isInUse, true))
        return;

    // Once it is ready, the server prints the free display number that it has taken.
    juce::ChildProcess server;
    server.start ("Xvfb -displayfd 1 -screen 0 1280x1280x24 -terminate", juce::ChildProcess::wantStdOut);
    juce::String number;

    for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
        number += digit;

    if (number.isEmpty())
        throw std::runtime_error ("Xvfb does not start");

    setenv ("DISPLAY", (":" + number).toRawUTF8(), 1);
    juce::Desktop::getInstance(); // connects, and stays connected
}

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
        const auto button = Area (12, 12).withCentre (windows[left]->getScreenPosition() + masterBypass);
        const auto unpressed = pictureOf (button);

        for (const auto value : { 1.0f, 0.0f })
        {
            click (*windows[left], masterBypass);
            EXPECT_TRUE (waitForValue (*plugins[left], ParameterIndex::masterBypass, value)) << "the click is taken";
            EXPECT_TRUE (waitUntil ([&] { return (pictureOf (button) == unpressed) == (value == 0.0f); }))
                << "the button is drawn anew";
        }

        windows[left].reset(); // JUCE's wrapper once hung here
        EXPECT_TRUE (waitForWindows (0));
    }
}
} // namespace

#include "tests/allocation/HostScript.h"

#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"
#include "tests/allocation/AllocationSeam.h"
#include "tests/support/Signals.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>

namespace HostScript
{
namespace
{
using namespace EffectType;

/** The fifteen band slots, then the master slot. Every family has a member, and each delay is there. */
constexpr std::array<int, 16> firstKind { delay,  envDelay,   pingPong,     reverb,       chorus,  flanger,
                                          phaser, combFilter, tremoloPan,   ringMod,      formant, freqShifter,
                                          lofi,   overDrive,  reverseDelay, multiTapDelay };

/** Slot and new type, with a block played after each. */
constexpr std::pair<int, int> switches[] { { 0, compressor }, { 3, gate },       { 6, hplp },  { 9, pitchShifter },
                                           { 12, clipper },   { 15, envShaper }, { 1, delay }, { 4, none },
                                           { 0, pingPong },   { 2, delay } };

float knobValue (int slot, int knob, bool secondKind)
{
    return 0.2f + 0.6f * (float) ((slot * 7 + knob * 3 + (secondKind ? 5 : 0)) % 11) / 10.0f;
}

void setSlot (HostedInstance& plugin, int slotNumber, int type, bool secondKind)
{
    const auto& slot = SlotAddress::all[(size_t) slotNumber];
    plugin.setParameter (slot.typeIndex(), (float) type / (float) EffectType::highestValue);
    plugin.setParameter (slot.onOffIndex(), 1.0f);

    // A new effect hears all nine of its controls, and only a change reaches it.
    for (int control = 0; control < EffectControls::numControls; ++control)
    {
        const auto value = control < EffectControls::numKnobs ? knobValue (slotNumber, control, secondKind) : 0.0f;
        plugin.setParameter (slot.controlIndex (control), value > 0.5f ? 0.0f : 1.0f);
        plugin.setParameter (slot.controlIndex (control), value);
    }
}

constexpr int settlingMs = 300;
constexpr int editorWidth = 943, editorHeight = 589; // the editor's first size, which the host's window takes
juce::int64 inputPosition = 0;

/** Consecutive blocks of the same noise in every trial. */
void play (HostedInstance& plugin, int numBlocks, int blockSize)
{
    static const auto left = noise (1 << 15, 0.25f, 1), right = noise (1 << 15, 0.25f, 2);
    std::vector<float> l ((size_t) blockSize), r ((size_t) blockSize);

    for (int block = 0; block < numBlocks; ++block)
    {
        for (size_t i = 0; i < l.size(); ++i, ++inputPosition)
        {
            l[i] = left[(size_t) inputPosition % left.size()];
            r[i] = right[(size_t) inputPosition % right.size()];
        }

        plugin.process (l.data(), r.data(), blockSize);
    }
}

/** The host's connection to the display, made once in a process. */
Display* hostDisplay()
{
    const AllocationSeam::HostCode host;
    // A display that many trials connect to at once may turn one away for a moment.
    static auto* const display = []
    {
        auto* opened = XOpenDisplay (nullptr);

        for (int attempt = 0; opened == nullptr && attempt < 50; ++attempt)
        {
            usleep (100 * 1000);
            opened = XOpenDisplay (nullptr);
        }

        return opened;
    }();

    if (display == nullptr)
    {
        std::fprintf (stderr, "The host finds no display for the editor\n");
        _exit (8);
    }

    return display;
}

/** A window of the host's for the editor, made once in a process at the top left of the screen. */
Window hostWindow()
{
    const AllocationSeam::HostCode host;
    auto* const display = hostDisplay();

    static const auto window = [&]
    {
        // As a desktop's window manager would, so that the editor finds the properties that it sets.
        for (const auto* atom : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN",
                                  "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
                                  "_NET_WM_ALLOWED_ACTIONS", "_NET_FRAME_EXTENTS", "_NET_WORKAREA", "_MOTIF_WM_HINTS",
                                  "_WIN_HINTS", "KWM_WIN_DECORATION", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE" })
            XInternAtom (display, atom, False);

        const auto made =
            XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, editorWidth, editorHeight, 0, 0, 0);
        XMapWindow (display, made);
        XSync (display, False);
        return made;
    }();

    return window;
}

//==============================================================================
/** The user's hand, through the display's test extension: the pointer and the keys act as a person's would, on a
    display that no other trial or test shares. The editor lies at the top left of the screen, in the host's window.
*/
namespace Hand
{
struct Point
{
    int x, y;
};

void moveTo (Point point)
{
    const AllocationSeam::HostCode host;
    XTestFakeMotionEvent (hostDisplay(), -1, point.x, point.y, CurrentTime);
    XFlush (hostDisplay());
}

void press (unsigned int button, bool down)
{
    const AllocationSeam::HostCode host;
    XTestFakeButtonEvent (hostDisplay(), button, down ? True : False, CurrentTime);
    XFlush (hostDisplay());
}

void click (Point point, unsigned int button = Button1)
{
    moveTo (point);
    press (button, true);
    press (button, false);
}

void type (const char* text)
{
    const AllocationSeam::HostCode host;

    for (const auto* character = text; *character != 0; ++character)
    {
        const auto code = XKeysymToKeycode (hostDisplay(), (KeySym) *character);
        XTestFakeKeyEvent (hostDisplay(), code, True, CurrentTime);
        XTestFakeKeyEvent (hostDisplay(), code, False, CurrentTime);
    }

    XFlush (hostDisplay());
}
} // namespace Hand

/** A window on the screen, beside the host's. */
struct Area
{
    int x, y, width, height;

    Hand::Point at (int dx, int dy) const { return { x + dx, y + dy }; }
    bool operator== (const Area& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

/** The windows that the editor shows beside the host's: its menus and dialogs, the topmost last. */
std::vector<Area> shownWindows()
{
    const AllocationSeam::HostCode host;
    auto* const display = hostDisplay();

    // A window that the editor takes away meanwhile is no error of the host's.
    const auto handleErrors = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;
    std::vector<Area> shown;

    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &numChildren) != 0)
    {
        for (unsigned int i = 0; i < numChildren; ++i)
        {
            XWindowAttributes attributes {};

            if (children[i] != hostWindow() && XGetWindowAttributes (display, children[i], &attributes) != 0
                && attributes.map_state == IsViewable)
                shown.push_back ({ attributes.x, attributes.y, attributes.width, attributes.height });
        }

        XFree (children);
    }

    XSync (display, False);
    XSetErrorHandler (handleErrors);
    return shown;
}

constexpr double patienceMs = 5000.0;

/** Serves the editor until the condition holds, and says whether it did within the time. */
bool serveUntil (HostedInstance& plugin, const std::function<bool()>& condition, double timeMs = patienceMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeMs;

    for (;;)
    {
        plugin.serveEditorOnce();

        if (condition())
            return true;

        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;

        usleep (2000);
    }
}

void serveFor (HostedInstance& plugin, double timeMs)
{
    serveUntil (
        plugin, [] { return false; }, timeMs);
}

/** After the click that opens it, the window that the editor shows on top of those before, and that is not the one
    named, or none. JUCE takes no click on a menu younger than a quarter of a second, so the window is given that time,
    and then found again where it has settled.
*/
std::optional<Area> windowOpened (HostedInstance& plugin, size_t numBefore, std::optional<Area> notThis = {},
                                  double timeMs = patienceMs)
{
    constexpr double menuAgeMs = 300.0;
    std::optional<Area> opened;
    const auto findIt = [&]
    {
        const auto shown = shownWindows();

        if (shown.size() > numBefore && ! (notThis.has_value() && shown.back() == *notThis))
            opened = shown.back();

        return opened.has_value();
    };

    if (serveUntil (plugin, findIt, timeMs))
    {
        serveFor (plugin, menuAgeMs);
        findIt();
    }

    return opened;
}

/** Clicks what closes a window, a menu's item or a dialog's button, and again while the window stays, as a user whose
    click was lost would.
*/
void clickToClose (HostedInstance& plugin, const Area& window, Hand::Point place)
{
    constexpr int numAttempts = 3;
    const auto isGone = [&]
    {
        const auto shown = shownWindows();
        return std::find (shown.begin(), shown.end(), window) == shown.end();
    };

    for (int attempt = 0; attempt < numAttempts; ++attempt)
    {
        Hand::click (window.at (place.x, place.y));

        if (serveUntil (plugin, isGone, patienceMs / numAttempts))
            return;
    }
}

/** Clicks a place, and the item at a height in the menu that comes. Returns the menu, if it came. */
std::optional<Area> chooseFromMenu (HostedInstance& plugin, Hand::Point place, unsigned int button, int itemHeight)
{
    Hand::click (place, button);
    const auto menu = windowOpened (plugin, 0);

    if (menu.has_value())
        clickToClose (plugin, *menu, { menu->width / 2, itemHeight });

    return menu;
}

/** One thing that a user does in the editor. Names the first window that it opens that did not come, if one did not. */
using Action = const char* (*) (HostedInstance&);

// Where the editor's controls lie at its first size, and where the items chosen lie in their menus.
constexpr Hand::Point menuButton { 424, 17 }, presetButton { 575, 17 }, slotCorner { 15, 144 }, bandCorner { 15, 34 },
    firstKnob { 37, 185 };
constexpr int firstItem = 14, saveAsItem = 38, copyItem = 68, resetOrderItem = 40;
constexpr Hand::Point fileBox { 300, 437 }, cancelButton { 463, 476 }; // in the save dialog

const Action actions[] {
    // Save as, a name typed into the file box, and Cancel.
    [] (HostedInstance& plugin) -> const char*
    {
        const auto menu = chooseFromMenu (plugin, menuButton, Button1, saveAsItem);

        if (! menu.has_value())
            return "the Menu button's menu";

        const auto dialog = windowOpened (plugin, 0, menu);

        if (! dialog.has_value())
            return "the save dialog";

        Hand::click (dialog->at (fileBox.x, fileBox.y));
        Hand::type ("abc");
        serveFor (plugin, 50.0);
        clickToClose (plugin, *dialog, cancelButton);
        return nullptr;
    },
    // A preset in a subfolder, which is damaged and changes nothing.
    [] (HostedInstance& plugin) -> const char*
    {
        Hand::click (presetButton);
        const auto menu = windowOpened (plugin, 0);

        if (! menu.has_value())
            return "the preset menu";

        // A submenu opens once the pointer has rested on its item; where it does not, the pointer moves a little.
        constexpr int numAttempts = 4, nudge = 4;
        std::optional<Area> subMenu;

        for (int attempt = 0; attempt < numAttempts && ! subMenu.has_value(); ++attempt)
        {
            Hand::moveTo (menu->at (menu->width / 2 + nudge * (attempt % 2), firstItem));
            subMenu = windowOpened (plugin, 1, std::nullopt, patienceMs / numAttempts);
        }

        if (subMenu.has_value())
            clickToClose (plugin, *subMenu, { subMenu->width / 2, firstItem });

        return subMenu.has_value() ? nullptr : "the preset menu's submenu";
    },
    // Copy, from a slot's menu.
    [] (HostedInstance& plugin) -> const char*
    { return chooseFromMenu (plugin, slotCorner, Button3, copyItem).has_value() ? nullptr : "a slot's menu"; },
    // Reset FX Slot Order, from a band's menu: the order is the first already.
    [] (HostedInstance& plugin) -> const char*
    { return chooseFromMenu (plugin, bandCorner, Button3, resetOrderItem).has_value() ? nullptr : "a band's menu"; },
    // The first knob, dragged up by two fifths of its range.
    [] (HostedInstance& plugin) -> const char*
    {
        Hand::moveTo (firstKnob);
        Hand::press (Button1, true);

        for (int step = 1; step <= 10; ++step)
        {
            Hand::moveTo ({ firstKnob.x, firstKnob.y - 10 * step });
            serveFor (plugin, 5.0);
        }

        Hand::press (Button1, false);
        return nullptr;
    },
    // Four sizes, as the user drags the host's window, the first size last.
    [] (HostedInstance& plugin) -> const char*
    {
        for (const auto& [width, height] :
             { std::pair { 1100, 687 }, { 700, 437 }, { 1400, 874 }, { editorWidth, editorHeight } })
        {
            plugin.resizeEditor (width, height);
            serveFor (plugin, 20.0);
        }

        return nullptr;
    },
};

/** Opens the editor and does what a user does in it, twice, and closes it. The second time each menu and the
    dialog must come and go: what a failure broke the first time may not stay broken. An editor that could not be
    opened must open at the next try.
*/
void useEditor (HostedInstance& plugin)
{
    if (! usesTheEditor || ! plugin.exists())
        return;

    const auto broken = [] (const juce::String& what)
    {
        std::fprintf (stderr, "The editor %s at the next try\n", what.toRawUTF8());
        std::fflush (stderr);
        _exit (editorBroken);
    };

    auto opened = plugin.openEditor (hostWindow());

    for (const auto mustWork : { false, true })
    {
        if (! opened)
        {
            plugin.closeEditor();

            if (! mustWork)
                continue;

            if (! (opened = plugin.openEditor (hostWindow())))
                broken ("did not open");
        }

        for (size_t action = 0; action < std::size (actions); ++action)
        {
            // The second time round, a user whose click came to nothing tries once more; what stays broken fails.
            for (int attempt = 0;; ++attempt)
            {
                const auto* missing = actions[action](plugin);
                const auto allWent = serveUntil (
                    plugin, [] { return shownWindows().empty(); }, mustWork ? patienceMs : 500.0);

                // A window that a failure left goes, as a click elsewhere makes it go.
                if (! allWent)
                {
                    Hand::click ({ editorWidth - 2, editorHeight - 2 });
                    serveFor (plugin, 100.0);
                }

                if (! mustWork || (missing == nullptr && allWent))
                    break;

                if (attempt > 0)
                    broken (missing != nullptr ? juce::String ("did not show ") + missing
                                               : "left a window open after action " + juce::String ((int) action + 1));
            }
        }
    }

    plugin.closeEditor();
}

void make (HostedInstance& plugin, const juce::MemoryBlock&)
{
    // Before the instance looks at the display, and reads which of a desktop's properties it knows.
    if (opensTheEditor || usesTheEditor)
        hostWindow();

    plugin.make();
}

/** Opens the editor and closes it, twice, as a user glances at it. An editor that could not be opened must open at
    the next try.
*/
void glanceAtEditor (HostedInstance& plugin)
{
    if (! opensTheEditor || ! plugin.exists())
        return;

    for (int time = 0, failedBefore = 0; time < 3; ++time)
    {
        const auto opened = plugin.openEditor (hostWindow());

        if (opened)
            plugin.serveEditor();

        plugin.closeEditor();

        if (! opened && std::exchange (failedBefore, 1) == 1)
        {
            std::fprintf (stderr, "The editor did not open at the next try either\n");
            std::fflush (stderr);
            _exit (7);
        }

        if (opened && time > 0 && failedBefore == 0)
            break;
    }
}

const std::vector<Step> theSteps {
    { "making an instance", Phase::constructing, make },
    { "setting sixteen slots", Phase::automating, [] (auto& plugin, auto&) { setSlots (plugin, false); } },
    { "preparing at 48 kHz", Phase::preparing, [] (auto& plugin, auto&) { plugin.prepare (48000.0, 512); }, true },
    { "playing at 48 kHz", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 8, 512); } },
    { "opening and closing the editor", Phase::editing, [] (auto& plugin, auto&) { glanceAtEditor (plugin); } },
    { "using the editor", Phase::operating, [] (auto& plugin, auto&) { useEditor (plugin); } },
    { "preparing at 192 kHz", Phase::preparing, [] (auto& plugin, auto&) { plugin.prepare (192000.0, 512); }, true },
    { "playing at 192 kHz", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 8, 512); } },
    { "playing 4096 after announcing 512", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 1, 4096); } },
    { "preparing at 0 Hz", Phase::preparing, [] (auto& plugin, auto&) { plugin.prepare (0.0, 512); } },
    { "playing at 0 Hz", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 2, 512); } },
    { "preparing at 44.1 kHz for 2048", Phase::preparing, [] (auto& plugin, auto&) { plugin.prepare (44100.0, 2048); },
      true },
    { "saving", Phase::saving, [] (auto& plugin, auto&) { plugin.getState(); } },
    { "loading a state", Phase::loading, [] (auto& plugin, auto& state) { load (plugin, state); } },
    { "playing at 44.1 kHz", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 4, 2048); } },
    { "preparing at 44055.944 Hz", Phase::preparing, [] (auto& plugin, auto&) { plugin.prepare (44055.944, 512); },
      true },
    { "playing at 44055.944 Hz", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 8, 512); } },
    { "preparing at 44055.944 Hz again", Phase::preparing,
      [] (auto& plugin, auto&) { plugin.prepare (44055.944, 512); }, true },
    { "switching types", Phase::switching,
      [] (auto& plugin, auto&)
      {
          for (const auto& [slot, type] : switches)
          {
              setSlot (plugin, slot, type, false);
              play (plugin, 1, 512);
          }
      } },
    { "playing after the switches", Phase::playing, [] (auto& plugin, auto&) { play (plugin, 8, 512); } },
};
} // namespace

const char* nameOf (Phase phase)
{
    switch (phase)
    {
        case Phase::constructing: return "constructing";
        case Phase::automating: return "automating";
        case Phase::preparing: return "preparing";
        case Phase::playing: return "playing";
        case Phase::saving: return "saving";
        case Phase::loading: return "loading";
        case Phase::switching: return "switching";
        case Phase::editing: return "editing";
        case Phase::operating: return "operating";
    }

    return "?";
}

const std::vector<Step>& steps()
{
    return theSteps;
}

void runFrom (size_t first, HostedInstance& plugin, const juce::MemoryBlock& stateToLoad)
{
    for (auto step = first; step < theSteps.size(); ++step)
        theSteps[step].run (plugin, stateToLoad);
}

Place placeOf (const HostedInstance& plugin)
{
    return { inputPosition, plugin.getPosition() };
}

void goTo (HostedInstance& plugin, Place place)
{
    inputPosition = place.input;
    plugin.moveTo (place.timeline);
}

void load (HostedInstance& plugin, const juce::MemoryBlock& state)
{
    // A state sends the slots' controls once more 80 ms after it is loaded, from the message thread.
    plugin.setState (state);
    juce::Thread::sleep (settlingMs);
}

void setSlots (HostedInstance& plugin, bool secondKind)
{
    for (int slot = 0; slot < (int) firstKind.size(); ++slot)
        setSlot (plugin, slot, firstKind[(size_t) (secondKind ? (slot + 5) % 16 : slot)], secondKind);

    plugin.flushParameters();
}

std::pair<std::vector<float>, std::vector<float>> playForComparison (HostedInstance& plugin)
{
    auto left = noise (comparisonLength, 0.25f, 11), right = noise (comparisonLength, 0.25f, 12);
    plugin.moveTo (0);
    plugin.prepare (comparisonRate, comparisonBlockSize);

    for (int start = 0; start < comparisonLength; start += comparisonBlockSize)
        plugin.process (left.data() + start, right.data() + start,
                        std::min (comparisonBlockSize, comparisonLength - start));

    left.erase (left.begin(), left.end() - comparedLength);
    right.erase (right.begin(), right.end() - comparedLength);
    return { left, right };
}
} // namespace HostScript

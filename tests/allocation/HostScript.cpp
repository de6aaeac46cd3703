#include "tests/allocation/HostScript.h"

#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"
#include "tests/allocation/AllocationSeam.h"
#include "tests/support/Signals.h"

#include <X11/Xlib.h>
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

/** A window of the host's for the editor, made once in a process. */
unsigned long hostWindow()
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

    static const auto window = [&]
    {
        // As a desktop's window manager would, so that the editor finds the properties that it sets.
        for (const auto* atom : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN",
                                  "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
                                  "_NET_WM_ALLOWED_ACTIONS", "_NET_FRAME_EXTENTS", "_NET_WORKAREA", "_MOTIF_WM_HINTS",
                                  "_WIN_HINTS", "KWM_WIN_DECORATION", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE" })
            XInternAtom (display, atom, False);

        const auto made = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 943, 589, 0, 0, 0);
        XMapWindow (display, made);
        XSync (display, False);
        return made;
    }();

    return window;
}

void make (HostedInstance& plugin, const juce::MemoryBlock&)
{
    // Before the instance looks at the display, and reads which of a desktop's properties it knows.
    if (opensTheEditor)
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

/*
 * Builds the table that turns a type number into an effect's captions, colour, factory, controls
 * and defaults. The table is filled once at start-up and is const from then on. Lookups go through
 * of(), which also answers for numbers beyond the table, and getDefaultValue() then maps a control
 * index to a knob or a button of the row found. EffectTypeAttachment relies on both when it writes
 * the defaults of a newly chosen type.
 */
#include "effects/EffectList.h"

#include "effects/NumberText.h"

#include "effects/VnBlankProcessor.h"
#include "effects/delay/VnEnvDelayProcessor.h"
#include "effects/delay/VnMTapDelayProcessor.h"
#include "effects/delay/VnPingPongDelayProcessor.h"
#include "effects/delay/VnReverseDelayProcessor.h"
#include "effects/delay/VnSimpleDelayProcessor.h"
#include "effects/distortion/VnFoldBackerProcessor.h"
#include "effects/distortion/VnLofiProcessor.h"
#include "effects/distortion/VnOverDriveProcessor.h"
#include "effects/dynamics/VnCompressorProcessor.h"
#include "effects/dynamics/VnEnvShaperProcessor.h"
#include "effects/dynamics/VnGateProcessor.h"
#include "effects/modulation/VnChorusProcessor.h"
#include "effects/modulation/VnCombProcessor.h"
#include "effects/modulation/VnFlangerProcessor.h"
#include "effects/modulation/VnPhaserProcessor.h"
#include "effects/modulation/VnRingModProcessor.h"
#include "effects/modulation/VnRndPannerProcessor.h"
#include "effects/modulation/VnTremoloPanProcessor.h"
#include "effects/modulation/VnVowelProcessor.h"
#include "effects/reverb/VnReverbProcessor.h"
#include "effects/spectral/OnePoleFilterProcessor.h"
#include "effects/spectral/VnFreqShifterProcessor.h"
#include "effects/spectral/VnPitchShifterProcessor.h"

namespace
{
// Shared by the None row and the spare row in of(), so that both carry the same colour.
constexpr juce::uint32 noEffectColour = 0xff323232;

// Each instantiation has the same signature whatever the effect, which lets a row hold it as a
// plain function pointer. Filling the table therefore constructs no processor; one is made when a
// row's create is called, and the caller owns it.
template <typename Effect>
std::unique_ptr<VnFxProcessorBase> create()
{
    return std::make_unique<Effect>();
}

// Rows are found by position, so they must stand in the order of EffectType::Index. A surplus row
// fails to compile, but a forgotten one does not: the rows after it move up one place and the last
// is left with a null name and a null create. As the numbers are stored, a row put in before
// Reverb would make a saved 4 load the newcomer, so a new effect belongs at the end, just before
// count. Knobs and buttons go by position too: Reverb lists four knobs, so its fifth keeps a null
// format and a default of 0.
std::array<EffectListEntry, EffectType::count> createList()
{
    using namespace ValueFormats;
    using juce::Colour;
    using Kind = EffectListEntry::Kind;

    // The first format serves free time and the second takes over in sync mode, so a row that uses
    // this knob needs its Sync button in first place, as the five delay rows have it. The formats
    // only make the text; the stored value stays the same.
    const EffectListEntry::Knob delayTime { "Time", 0.5f, formatLogTimeMs (0.03, 1.0), formatNoteDivision };
    const EffectListEntry::Knob echoLevel { "Lev", 0.5f, formatPlainPercent };
    // Shared for its caption, default and format, not for its index: it is control 3 in Chorus, 2
    // in Ring Mod and 4 in Compressor.
    const EffectListEntry::Knob gain { "Gain", 0.0f, formatGainDb };
    // Holds a place in a row's button list, with underKnob 0 and off by default. In PingPong two
    // of these keep "pingpong" the fourth button, control 8; without them it would become the
    // second, control 6.
    const EffectListEntry::Button hidden;

    // clang-format off
    return { {
        { "None", "None", Colour (noEffectColour), create<VnBlankProcessor> },

        { "Delay", "Delay", Colour (0xff72c076), create<VnSimpleDelayProcessor>,
          { { delayTime,
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "Pan", 0.5f, formatPan },
              echoLevel } },
          { { { 1, "Sync" } } }, Kind::delay },

        { "EnvDelay", "EnvDelay", Colour (0xffbadcad), create<VnEnvDelayProcessor>,
          { { delayTime,
              { "Env", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              { "Pan", 0.5f, formatPan },
              echoLevel } },
          { { { 1, "Sync" }, { 2 } } }, Kind::delay },

        { "PingPong", "PingPong", Colour (0xff808000), create<VnPingPongDelayProcessor>,
          { { delayTime,
              { "Offset", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              { "BP", 0.5f, formatBandpassHz (300.0, 5000.0) },
              echoLevel } },
          { { { 1, "Sync" }, hidden, hidden, { 4, "pingpong" } } }, Kind::delay },

        { "Reverb", "Reverb", Colour (0xffb3ffff), create<VnReverbProcessor>,
          { { { "Pre", 0.3f, formatPreDelayMs },
              { "Decay", 0.5f, formatPlainPercent },
              { "HiDamp", 0.5f, formatPercent },
              { "Mix", 0.5f, formatPercent } } } },

        { "Chorus", "Chorus", Colour (0xff2196f3), create<VnChorusProcessor>,
          { { { "Rate", 0.3f, formatLogHz (0.15, 0.75) },
              { "Mod", 0.5f, formatPercent },
              { "FB", 0.0f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width", true } } } },

        { "Flanger", "Flanger", Colour (0xffadcc29), create<VnFlangerProcessor>,
          { { { "Rate", 0.35f, formatLogHz (0.05, 10.0001) },
              { "Mod", 0.6f, formatPercent },
              { "FB", 0.5f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Phaser", "Phaser", Colour (0xffff9447), create<VnPhaserProcessor>,
          { { { "Rate", 0.35f, formatLogHz (0.05, 20.0001) },
              { "Mod", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Comb Filter", "Comb", Colour (0xff28cecd), create<VnCombProcessor>,
          { { { "Rate", 0.35f, formatLogHz (0.05, 20.0001) },
              { "Mod", 0.5f, formatPercent },
              { "Delay", 0.5f, formatLogTimeMs (0.003, 0.0301) },
              { "FB", 0.5f, formatPercent },
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Tremolo/Pan", "Tremolo/Pan", Colour (0xff96514d), create<VnTremoloPanProcessor>,
          { { { "Rate", 0.4f, formatLogHz (0.1, 12.0001) },
              { "Mod", 1.0f, formatPercent },
              { "Sin/Squ", 0.0f, formatDryWet },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Random Pan", "Random Pan", Colour (0xffc0a2c7), create<VnRndPannerProcessor>,
          { { { "Rate", 0.5f, formatLogHz (0.1, 20.0001) },
              { "Range", 0.5f, formatLinearPercent (10.0, 100.0) },
              { "Smooth", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "RingMod", "Ring Mod", Colour (0xffe56afb), create<VnRingModProcessor>,
          { { { "Rate", 0.3f, formatLogHz (20.0001, 1000.0001) },
              { "Sin/Squ", 0.0f, formatDryWet },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Formant", "Formant", Colour (0xff8da0b6), create<VnVowelProcessor>,
          { { { "Rate", 0.3f, formatLogHz (0.05, 8.0001) },
              { "Mod", 0.0f, formatPercent },
              { "Vowel", 0.0f, formatVowel },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Freq Shifter", "Freq Shift", Colour (0xfff2dea8), create<VnFreqShifterProcessor>,
          { { { "Shift", 0.0f, formatLogHz (10.0, 200.0001) },
              { "Offset", 0.0f, formatPercent },
              { "FB", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "Pitch Shifter", "Pitch Shift", Colour (0xfff09199), create<VnPitchShifterProcessor>,
          { { { "Shift", 0.0f, formatLogHz (10.0, 200.0001) },
              { "Offset", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Detune" }, { 1 } } } },

        { "Clipper", "Clipper", Colour (0xffffd700), create<VnFoldBackerProcessor>,
          { { { "Thresh", 1.0f, formatClipThresholdDb },
              { "Bias", 0.0f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 1, "Fold" }, { 2 } } } },

        { "Lofi", "Lofi", Colour (0xffc0c0c0), create<VnLofiProcessor>,
          { { { "Rate", 0.3f, formatLogHz (0.05, 10.0001) },
              { "Mod", 0.0f, formatPercent },
              { "Lofi", 0.0f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "D/W", 1.0f, formatDryWet } } },
          { { { 1, "Width" } } } },

        { "OverDrive", "OverDrive", Colour (0xff547858), create<VnOverDriveProcessor>,
          { { { "Rect", 0.0f, formatPercent },
              { "Drive", 0.0f, formatPlainPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "D/W", 1.0f, formatDryWet },
              { "Vol", 1.0f, formatPlainPercent } } } },

        { "Compressor", "Compressor", Colour (0xffff5148), create<VnCompressorProcessor>,
          { { { "Thresh", 1.0f, formatThresholdDb },
              { "Ratio", 0.0f, formatRatio },
              { "Atk", 0.3f, formatLogTimeMs (0.003, 0.101) },
              { "Rel", 0.5f, formatLogTimeMs (0.005, 1.001) },
              gain } } },

        { "EnvShaper", "EnvShaper", Colour (0xffd2a446), create<VnEnvShaperProcessor>,
          { { { "Attack", 0.0f, formatPercent },
              { "Sustain", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { hidden, { 1 }, { 2 } } } },

        { "Gate", "Gate", Colour (0xffe8d3d1), create<VnGateProcessor>,
          { { { "Thresh", 0.5f, formatThresholdDb },
              { "Atk", 0.3f, formatLogTimeMs (0.005, 0.501) },
              { "Rel", 0.5f, formatLogTimeMs (0.01, 1.501) },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "HPLP", "HPLP", Colour (0xffd8e698), create<OnePoleFilterProcessor>,
          { { { "LoDamp", 0.0f, formatPlainPercent },
              { "HiDamp", 0.0f, formatPlainPercent },
              gain,
              { "Vol", 1.0f, formatPlainPercent } } } },

        { "Reverse Delay", "RvrsDelay", Colour (0xffddbb99), create<VnReverseDelayProcessor>,
          { { delayTime,
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "Offset", 0.0f, formatPercent },
              echoLevel } },
          { { { 1, "Sync" } } }, Kind::delay },

        { "M-Tap Delay", "M-Tap", Colour (0xffa5c9c1), create<VnMTapDelayProcessor>,
          { { delayTime,
              { "Mode", 0.0f, formatTapPattern },
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              echoLevel } },
          { { { 1, "Sync" }, hidden, hidden, { 2, "mtap" } } }, Kind::delay },
    } };
    // clang-format on
}
} // namespace

// The order in which globals of different source files are initialised is not fixed, so a global
// elsewhere must not read this table, directly or through of(), from its own constructor.
const std::array<EffectListEntry, EffectType::count> effectList = createList();

// Types 0 to 23 get their own row; 24 and above, or a negative type, get the spare one. Both
// outlive the call, so the reference may be kept.
const EffectListEntry& EffectListEntry::of (int type)
{
    // Its create stays null, unlike that of None, so check the pointer before calling it. With no
    // knobs or buttons given, all nine defaults are 0: applying the defaults of type 26 writes
    // nine zeros.
    static const EffectListEntry spare { "--------", "--------", juce::Colour (noEffectColour) };
    return juce::isPositiveAndBelow (type, effectList.size()) ? effectList[(size_t) type] : spare;
}

// Expects a control from 0 to 8, as neither array access checks its bounds. A hidden control gets
// an answer as well, so a change of type also overwrites the controls that the new effect doesn't
// show.
float EffectListEntry::getDefaultValue (int control) const noexcept
{
    if (control < EffectControls::numKnobs)
        return knobs[(size_t) control].defaultValue;

    // Controls 5 to 8 become buttons 0 to 3. For Chorus, control 5 is "Width", which is on by
    // default and gives 1; for Flanger the same control gives 0. isOn() reads these back as on and
    // off.
    return buttons[(size_t) (control - EffectControls::button1)].isOnByDefault ? 1.0f : 0.0f;
}

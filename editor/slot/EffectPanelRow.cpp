#include "editor/slot/EffectPanelRow.h"

#include "editor/NumberText.h"
#include "effects/EffectList.h"

namespace
{
constexpr juce::uint32 noEffectColour = 0xff323232;

/** In the order of EffectType. */
std::array<EffectPanelRow, EffectType::count> createRows()
{
    using namespace ValueFormats;
    using juce::Colour;

    const EffectPanelRow::Knob delayTime { "Time", 0.5f, formatLogTimeMs (0.03, 1.0), formatNoteDivision };
    const EffectPanelRow::Knob echoLevel { "Lev", 0.5f, formatPlainPercent };
    const EffectPanelRow::Knob gain { "Gain", 0.0f, formatGainDb };
    const EffectPanelRow::Button hidden;

    // clang-format off
    return { {
        { "None", Colour (noEffectColour) },

        { "Delay", Colour (0xff72c076),
          { { delayTime,
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "Pan", 0.5f, formatPan },
              echoLevel } },
          { { { 1, "Sync" } } } },

        { "EnvDelay", Colour (0xffbadcad),
          { { delayTime,
              { "Env", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              { "Pan", 0.5f, formatPan },
              echoLevel } },
          { { { 1, "Sync" }, { 2 } } } },

        { "PingPong", Colour (0xff808000),
          { { delayTime,
              { "Offset", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              { "BP", 0.5f, formatBandpassHz (300.0, 5000.0) },
              echoLevel } },
          { { { 1, "Sync" }, hidden, hidden, { 4, "pingpong" } } } },

        { "Reverb", Colour (0xffb3ffff),
          { { { "Pre", 0.3f, formatPreDelayMs },
              { "Decay", 0.5f, formatPlainPercent },
              { "HiDamp", 0.5f, formatPercent },
              { "Mix", 0.5f, formatPercent } } } },

        { "Chorus", Colour (0xff2196f3),
          { { { "Rate", 0.3f, formatLogHz (0.15, 0.75) },
              { "Mod", 0.5f, formatPercent },
              { "FB", 0.0f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width", true } } } },

        { "Flanger", Colour (0xffadcc29),
          { { { "Rate", 0.35f, formatLogHz (0.05, 10.0001) },
              { "Mod", 0.6f, formatPercent },
              { "FB", 0.5f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Phaser", Colour (0xffff9447),
          { { { "Rate", 0.35f, formatLogHz (0.05, 20.0001) },
              { "Mod", 0.5f, formatPercent },
              { "FB", 0.5f, formatPercent },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Comb", Colour (0xff28cecd),
          { { { "Rate", 0.35f, formatLogHz (0.05, 20.0001) },
              { "Mod", 0.5f, formatPercent },
              { "Delay", 0.5f, formatLogTimeMs (0.003, 0.0301) },
              { "FB", 0.5f, formatPercent },
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Tremolo/Pan", Colour (0xff96514d),
          { { { "Rate", 0.4f, formatLogHz (0.1, 12.0001) },
              { "Mod", 1.0f, formatPercent },
              { "Sin/Squ", 0.0f, formatDryWet },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Random Pan", Colour (0xffc0a2c7),
          { { { "Rate", 0.5f, formatLogHz (0.1, 20.0001) },
              { "Range", 0.5f, formatLinearPercent (10.0, 100.0) },
              { "Smooth", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "Ring Mod", Colour (0xffe56afb),
          { { { "Rate", 0.3f, formatLogHz (20.0001, 1000.0001) },
              { "Sin/Squ", 0.0f, formatDryWet },
              gain,
              { "D/W", 0.5f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Formant", Colour (0xff8da0b6),
          { { { "Rate", 0.3f, formatLogHz (0.05, 8.0001) },
              { "Mod", 0.0f, formatPercent },
              { "Vowel", 0.0f, formatVowel },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Width" } } } },

        { "Freq Shift", Colour (0xfff2dea8),
          { { { "Shift", 0.0f, formatLogHz (10.0, 200.0001) },
              { "Offset", 0.0f, formatPercent },
              { "FB", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "Pitch Shift", Colour (0xfff09199),
          { { { "Shift", 0.0f, formatLogHz (10.0, 200.0001) },
              { "Offset", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 2, "Detune" }, { 1 } } } },

        { "Clipper", Colour (0xffffd700),
          { { { "Thresh", 1.0f, formatClipThresholdDb },
              { "Bias", 0.0f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { { 1, "Fold" }, { 2 } } } },

        { "Lofi", Colour (0xffc0c0c0),
          { { { "Rate", 0.3f, formatLogHz (0.05, 10.0001) },
              { "Mod", 0.0f, formatPercent },
              { "Lofi", 0.0f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "D/W", 1.0f, formatDryWet } } },
          { { { 1, "Width" } } } },

        { "OverDrive", Colour (0xff547858),
          { { { "Rect", 0.0f, formatPercent },
              { "Drive", 0.0f, formatPlainPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "D/W", 1.0f, formatDryWet },
              { "Vol", 1.0f, formatPlainPercent } } } },

        { "Compressor", Colour (0xffff5148),
          { { { "Thresh", 1.0f, formatThresholdDb },
              { "Ratio", 0.0f, formatRatio },
              { "Atk", 0.3f, formatLogTimeMs (0.003, 0.101) },
              { "Rel", 0.5f, formatLogTimeMs (0.005, 1.001) },
              gain } } },

        { "EnvShaper", Colour (0xffd2a446),
          { { { "Attack", 0.0f, formatPercent },
              { "Sustain", 0.0f, formatPercent },
              gain,
              { "D/W", 1.0f, formatDryWet } } },
          { { hidden, { 1 }, { 2 } } } },

        { "Gate", Colour (0xffe8d3d1),
          { { { "Thresh", 0.5f, formatThresholdDb },
              { "Atk", 0.3f, formatLogTimeMs (0.005, 0.501) },
              { "Rel", 0.5f, formatLogTimeMs (0.01, 1.501) },
              gain,
              { "D/W", 1.0f, formatDryWet } } } },

        { "HPLP", Colour (0xffd8e698),
          { { { "LoDamp", 0.0f, formatPlainPercent },
              { "HiDamp", 0.0f, formatPlainPercent },
              gain,
              { "Vol", 1.0f, formatPlainPercent } } } },

        { "RvrsDelay", Colour (0xffddbb99),
          { { delayTime,
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              { "Offset", 0.0f, formatPercent },
              echoLevel } },
          { { { 1, "Sync" } } } },

        { "M-Tap", Colour (0xffa5c9c1),
          { { delayTime,
              { "Mode", 0.0f, formatTapPattern },
              { "FB", 0.5f, formatPercent },
              { "HiDamp", 0.0f, formatPercent },
              echoLevel } },
          { { { 1, "Sync" }, hidden, hidden, { 2, "mtap" } } } },
    } };
    // clang-format on
}
} // namespace

const EffectPanelRow& EffectPanelRow::of (int type)
{
    static const auto rows = createRows();
    static const EffectPanelRow spare { "--------", juce::Colour (noEffectColour) };

    return juce::isPositiveAndBelow (type, rows.size()) ? rows[(size_t) type] : spare;
}

float EffectPanelRow::getDefaultValue (int control) const noexcept
{
    if (control < EffectControls::numKnobs)
        return knobs[(size_t) control].defaultValue;

    return buttons[(size_t) (control - EffectControls::button1)].isOnByDefault ? 1.0f : 0.0f;
}

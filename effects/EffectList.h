#pragma once

#include "effects/EffectControls.h"
#include "effects/ValueFormats.h"
#include "effects/VnFxProcessorBase.h"

#include <juce_graphics/juce_graphics.h>

/** The effects in the order of their type parameter. Projects and presets store these numbers. */
namespace EffectType
{
enum Index
{
    none,
    delay,
    envDelay,
    pingPong,
    reverb,
    chorus,
    flanger,
    phaser,
    combFilter,
    tremoloPan,
    randomPan,
    ringMod,
    formant,
    freqShifter,
    pitchShifter,
    clipper,
    lofi,
    overDrive,
    compressor,
    envShaper,
    gate,
    hplp,
    reverseDelay,
    multiTapDelay,
    count
};

/** The top of a type parameter's range. The values from `count` up to here are spare and play as None. */
constexpr int highestValue = 28;
} // namespace EffectType

/** One row of the list of effects: everything that the slots, the editor and the tests know of an effect. */
struct EffectListEntry
{
    /** A knob without a format is not shown. Its default is written all the same. */
    struct Knob
    {
        bool isShown() const noexcept { return format != nullptr; }

        const char* caption = "---";
        float defaultValue = 0.0f;
        ValueFormat format {};
        ValueFormat syncedFormat {}; // takes over while the first function button is on
    };

    struct Button
    {
        bool isShown() const noexcept { return underKnob > 0; }

        int underKnob = 0; // counted from 1
        const char* caption = "---";
        bool isOnByDefault = false;
    };

    enum class Kind
    {
        other,
        delay // follows the tempo, and keeps seconds of sound in its slot's store
    };

    /** The row for any value of a type parameter, the spare ones included. */
    static const EffectListEntry& of (int type);

    /** False for None and the spare types. */
    bool isEffect() const noexcept { return knobs.front().isShown(); }

    /** The default of one of the nine EffectControls. */
    float getDefaultValue (int control) const noexcept;

    const char* name;        // as the slot's context menu has it
    const char* menuCaption; // as the slot's own menu has it
    juce::Colour colour;
    std::unique_ptr<VnFxProcessorBase> (*create)() = nullptr;
    std::array<Knob, EffectControls::numKnobs> knobs {};
    std::array<Button, EffectControls::numButtons> buttons {};
    Kind kind = Kind::other;
};

/** Indexed by EffectType. Adding an effect means adding its row here. */
extern const std::array<EffectListEntry, EffectType::count> effectList;

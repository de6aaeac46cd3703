#pragma once

#include "effects/VnFxProcessorBase.h"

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

/** One row of the list of effects. */
struct EffectListEntry
{
    const char* name;
    std::unique_ptr<VnFxProcessorBase> (*create)();
};

/** Indexed by EffectType. */
extern const std::array<EffectListEntry, EffectType::count> effectList;

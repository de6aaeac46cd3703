#pragma once

#include "editor/slot/ValueFormats.h"
#include "effects/EffectControls.h"

#include <juce_graphics/juce_graphics.h>

/** Everything that the editor knows of one effect type. */
struct EffectPanelRow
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

    /** The row for any value of a type parameter, the spare ones included. */
    static const EffectPanelRow& of (int type);

    /** False for None and the spare types. */
    bool isEffect() const noexcept { return knobs.front().isShown(); }

    /** The default of one of the nine EffectControls. */
    float getDefaultValue (int control) const noexcept;

    const char* menuCaption;
    juce::Colour colour;
    std::array<Knob, EffectControls::numKnobs> knobs {};
    std::array<Button, EffectControls::numButtons> buttons {};
};

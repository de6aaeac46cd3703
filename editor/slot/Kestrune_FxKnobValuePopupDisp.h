#pragma once

#include "effects/EffectList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A knob of an effect slot, whose bubble shows the value in the units of the effect that it serves. */
class Kestrune_FxKnobValuePopupDisp final : public juce::Slider
{
public:
    void setRole (const EffectListEntry::Knob& newRole)
    {
        role = newRole;
        setName (role.caption);
        setVisible (role.isShown());
    }

    void setSyncMode (bool isSynced) noexcept { syncMode = isSynced; }

    juce::String getTextFromValue (double value) override
    {
        const auto& format = syncMode && role.syncedFormat != nullptr ? role.syncedFormat : role.format;
        return format != nullptr ? format (value) : juce::String();
    }

private:
    EffectListEntry::Knob role;
    bool syncMode = false;
};

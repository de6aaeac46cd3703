#pragma once

#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"
#include "tools/host/HostedPlugin.h"

/** An effect in a slot, with its knobs and buttons. */
struct SlotSetting
{
    /** Sets the slot's parameters one by one, as automation would. */
    void applyTo (HostedPlugin& plugin) const
    {
        plugin.setParameter (slot.typeIndex(), (float) type / (float) EffectType::highestValue);

        for (int control = 0; control < EffectControls::numControls; ++control)
        {
            const auto value = controls[(size_t) control];

            // Only a change reaches the new effect, and the parameter may hold this value already.
            plugin.setParameter (slot.controlIndex (control), value > 0.5f ? 0.0f : 1.0f);
            plugin.setParameter (slot.controlIndex (control), value);
        }
    }

    SlotAddress slot;
    int type;
    std::array<float, EffectControls::numControls> controls;
};

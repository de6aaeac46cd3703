#include "editor/slot/EffectTypeAttachment.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "effects/EffectList.h"

EffectTypeAttachment::EffectTypeAttachment (VnParamBase& parameterLayer, SlotAddress address,
                                            std::function<void()> typeChangedCallback)
    : parameters (parameterLayer), slot (address), onTypeChanged (std::move (typeChangedCallback))
{
    // Listening comes first, so that no change slips through between the two.
    getParameter (slot.typeIndex()).addListener (this);
    playedType = currentEffectType = parameters.getEffectType (slot);
    defaultsAreDue = false;
}

EffectTypeAttachment::~EffectTypeAttachment()
{
    getParameter (slot.typeIndex()).removeListener (this);
}

juce::RangedAudioParameter& EffectTypeAttachment::getParameter (int index) const
{
    return *parameters.getValueTreeState().getParameter (parameterId (index));
}

void EffectTypeAttachment::choose (int type)
{
    // Noted beforehand, so that the listener finds nothing new.
    if (playedType.exchange (type) == type)
        return;

    auto& parameter = getParameter (slot.typeIndex());
    parameter.beginChangeGesture();
    parameters.setEffectType (slot, type);
    parameter.endChangeGesture();

    applyDefaults();
    followType();
}

void EffectTypeAttachment::applyDefaults()
{
    const auto& row = EffectListEntry::of (playedType);
    defaultsAreDue = false;

    for (int control = 0; control < EffectControls::numControls; ++control)
        parameters.setParameterValue (slot.controlIndex (control), row.getDefaultValue (control));

    parameters.resendSlotValues (slot);
}

void EffectTypeAttachment::parameterValueChanged (int, float)
{
    // Judged as it happens: by the time the message thread looks, the type may have left and come back.
    if (const auto type = parameters.getEffectType (slot); playedType.exchange (type) != type)
    {
        defaultsAreDue = ! parameters.isRestored (slot.typeIndex());

        if (juce::MessageManager::existsAndIsCurrentThread())
            followType();
        else
            triggerAsyncUpdate();
    }
}

void EffectTypeAttachment::handleAsyncUpdate()
{
    for (const auto index : std::exchange (indicesToRepeat, {}))
        getParameter (index).sendValueChangedMessageToListeners (parameters.getParameterValue (index));

    followType();
}

void EffectTypeAttachment::followType()
{
    // A load may have confirmed the type in the meantime, and brought its own controls.
    if (defaultsAreDue.exchange (false) && ! parameters.isRestored (slot.typeIndex()))
        applyDefaultsAndRepeatToHost();

    if (const int type = playedType; std::exchange (currentEffectType, type) != type)
        onTypeChanged();
}

void EffectTypeAttachment::applyDefaultsAndRepeatToHost()
{
    // While the host is setting the type, JUCE's wrappers take any other change for an echo and keep it from the host.
    const auto before = parameters.getParameterValues();
    applyDefaults();

    for (int control = 0; control < EffectControls::numControls; ++control)
        if (const auto index = slot.controlIndex (control);
            parameters.getParameterValue (index) != before[(size_t) index])
            indicesToRepeat.push_back (index);

    triggerAsyncUpdate();
}

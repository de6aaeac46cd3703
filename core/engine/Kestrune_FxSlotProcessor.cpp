#include "core/engine/Kestrune_FxSlotProcessor.h"

#include "core/parameters/ParameterIndex.h"

namespace
{
constexpr std::uint32_t bitOf (int type) noexcept
{
    return 1u << type;
}
} // namespace

void Kestrune_FxSlotProcessor::init()
{
    for (size_t type = 0; type < effects.size(); ++type)
    {
        effects[type] = effectList[type].create();
        effects[type]->shareDelayStore (delayStore);
    }

    forgetSentControls();
}

void Kestrune_FxSlotProcessor::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    // The effects' lines are empty after a new rate. At the same rate they keep what they hold.
    if (const auto rate = newSampleRate > 0.0 ? (float) newSampleRate : sampleRate; rate != delayStoreRate)
    {
        int largestSize = 0;

        for (const auto& effect : effects)
            largestSize = std::max (largestSize, effect->getDelayMemorySize (rate));

        delayStoreRate = 0.0f;
        delayStore.renew (largestSize);
        delayStoreRate = rate;
    }

    VnFxProcessorBase::prepareToPlay (newSampleRate, samplesPerBlock);

    for (auto& effect : effects)
        effect->prepareToPlay (newSampleRate, samplesPerBlock);
}

void Kestrune_FxSlotProcessor::parameterChanged (int parameterIndex, float value)
{
    // The nine controls of a slot stand side by side.
    if (const auto control = parameterIndex - address.controlIndex (0);
        control >= 0 && control < EffectControls::numControls)
        setControl (control, value);
    else if (parameterIndex == address.typeIndex())
        setType (value >= 0.0f && value < (float) EffectType::count ? (int) value : EffectType::none);
    else if (parameterIndex == address.onOffIndex())
        bypassed = ! isOn (value);
}

void Kestrune_FxSlotProcessor::setControl (int control, float value)
{
    sentControls[(size_t) control] = value;
    effectOfType (currentType).setParameter (control, value);
}

void Kestrune_FxSlotProcessor::setType (int newType)
{
    if (newType == currentType)
        return;

    forgetSentControls();

    // The type changes first, so a block that finds the bit set cannot go on to play the effect that it has cleared.
    resetPending |= bitOf (currentType.exchange (newType));
}

void Kestrune_FxSlotProcessor::forgetSentControls() noexcept
{
    for (auto& value : sentControls)
        value = notSent;
}

void Kestrune_FxSlotProcessor::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    if (isFirstBlock())
        for (auto& effect : effects)
            effect->setPlayHead (getPlayHead());

    if (resetPending != 0)
        resetEffects (resetPending.exchange (0));

    if (! bypassed)
        effectOfType (currentType).process (buffer, midi, numSamples);
}

void Kestrune_FxSlotProcessor::resetEffects (std::uint32_t typeMask)
{
    for (int type = 0; type < EffectType::count; ++type)
        if ((typeMask & bitOf (type)) != 0)
            effectOfType (type).reset();

    // An effect that was left and chosen again has just lost its new controls to the reset.
    if (const int chosenType = currentType; (typeMask & bitOf (chosenType)) != 0)
        for (int control = 0; control < EffectControls::numControls; ++control)
            if (const float value = sentControls[(size_t) control]; value != notSent)
                effectOfType (chosenType).setParameter (control, value);
}

VnFxProcessorBase& Kestrune_FxSlotProcessor::effectOfType (int type) noexcept
{
    return *effects[(size_t) type];
}

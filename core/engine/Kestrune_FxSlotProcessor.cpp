/*
 * Runs one effect of a slot per block and keeps the others ready. Control values go straight to
 * the chosen effect, while a change of type only marks the left effect, whose reset waits for the
 * next process(). sentControls remembers what the chosen effect was given, so that resetEffects()
 * can give it again after a reset. prepare() renews the shared store only when the rate changes,
 * then prepares the effects.
 */
#include "core/engine/Kestrune_FxSlotProcessor.h"

#include "core/parameters/ParameterIndex.h"

namespace
{
constexpr auto bitOf = SlotTypeChoice::bitOf;
} // namespace

void Kestrune_FxSlotProcessor::init()
{
    for (size_t type = 0; type < effects.size(); ++type)
    {
        // The position in effectList becomes the type number by which effectOfType() finds the
        // effect.
        effects[type] = effectList[type].create();
        effects[type]->shareDelayStore (delayStore);
    }

    forgetSentControls();
}

void Kestrune_FxSlotProcessor::prepare (const Preparation& preparation)
{
    VnFxProcessorBase::prepare (preparation);

    // The effects' lines are empty after a new rate. At the same rate they keep what they hold.
    const auto rate = preparation.sampleRate;
    const auto isStoreRenewed = rate != delayStoreRate;

    if (isStoreRenewed)
    {
        int largestSize = 0;

        for (const auto& effect : effects)
            largestSize = std::max (largestSize, effect->getDelayMemorySize (rate));

        // The rate stays 0 until the store is there, so if renew() throws, the next prepare() does
        // not take the store for finished.
        delayStoreRate = 0.0f;
        delayStore.renew (largestSize);
        delayStoreRate = rate;
    }

    for (auto& effect : effects)
        effect->prepare ({ rate, preparation.blockSize, isStoreRenewed });
}

// A type value is cut to a whole number, so 2.7 chooses 2. Values below 0, from count upwards or
// NaN fail the comparisons and choose none, so the cast never meets a number that an int can't
// hold.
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
    // Stored before it is sent: if the audio thread resets the effect in between, it finds the
    // value here and sends it again. The other way round, the reset could wipe a value that is not
    // stored yet.
    sentControls[(size_t) control] = value;
    effectOfType (typeChoice.getType()).setParameter (control, value);
}

void Kestrune_FxSlotProcessor::setType (int newType)
{
    if (newType == typeChoice.getType())
        return;

    // Must come before choose(). Once the new type is visible, resetEffects() may send it whatever
    // stands here, and that would be the left effect's values.
    forgetSentControls();
    typeChoice.choose (newType);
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

    // This one snapshot serves the whole block, even if another thread chooses a type meanwhile.
    const auto choice = typeChoice.takeForBlock();

    // Stands ahead of the bypass test, so that a bypassed slot also clears its left effects.
    if (choice.leftTypes != 0)
        resetEffects (choice);

    if (! bypassed)
        effectOfType (choice.type).process (buffer, midi, numSamples);
}

void Kestrune_FxSlotProcessor::resetEffects (SlotTypeChoice::Snapshot choice)
{
    // If type 3 is left for 5 and chosen again within one block, bits 3 and 5 are both set: both
    // effects are reset, then 3 gets its controls back.
    for (int type = 0; type < EffectType::count; ++type)
        if ((choice.leftTypes & bitOf (type)) != 0)
            effectOfType (type).reset();

    // An effect that was left and chosen again has just lost its new controls to the reset.
    if ((choice.leftTypes & bitOf (choice.type)) != 0)
        for (int control = 0; control < EffectControls::numControls; ++control)
            if (const float value = sentControls[(size_t) control]; value != notSent)
                effectOfType (choice.type).setParameter (control, value);
}

VnFxProcessorBase& Kestrune_FxSlotProcessor::effectOfType (int type) noexcept
{
    // There is no range check. setType() lets only valid types into typeChoice.
    return *effects[(size_t) type];
}

#pragma once

#include "core/engine/SlotTypeChoice.h"
#include "core/parameters/ParameterIndex.h"
#include "effects/EffectList.h"

/** One effect slot. It holds all 24 effects for its whole life and runs the chosen one, so that changing the type
    creates and destroys nothing. Only the chosen effect hears of the slot's knobs and buttons.

    The effects keep their delay lines in one store, as large as the largest of them needs: only the chosen effect
    plays, and each effect empties its lines in the reset that follows its being left.
*/
class Kestrune_FxSlotProcessor final : public VnFxProcessorBase
{
public:
    explicit Kestrune_FxSlotProcessor (SlotAddress slotAddress) : address (slotAddress) { init(); }

    void init() override;

    /** The slot alone decides whether its store is made anew at a rate, and tells its effects. */
    void prepare (const Preparation&) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void parameterChanged (int parameterIndex, float value) override;

private:
    static constexpr float notSent = -1.0f;

    void setControl (int control, float value);
    void setType (int newType);
    void forgetSentControls() noexcept;
    void resetEffects (SlotTypeChoice::Snapshot);
    VnFxProcessorBase& effectOfType (int type) noexcept;

    const SlotAddress address;
    std::array<std::unique_ptr<VnFxProcessorBase>, EffectType::count> effects;
    ZeroPages delayStore;
    float delayStoreRate = 0.0f; // 0 while the store is not made
    SlotTypeChoice typeChoice;
    std::atomic<bool> bypassed { false };

    /** What the chosen effect has been sent since it was chosen. */
    std::array<std::atomic<float>, EffectControls::numControls> sentControls;
};

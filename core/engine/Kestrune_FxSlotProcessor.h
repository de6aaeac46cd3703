#pragma once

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
    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int numSamples) override;
    void parameterChanged (int parameterIndex, float value) override;

private:
    static constexpr float notSent = -1.0f;

    void setControl (int control, float value);
    void setType (int newType);
    void forgetSentControls() noexcept;
    void resetEffects (std::uint32_t typeMask);
    VnFxProcessorBase& effectOfType (int type) noexcept;

    const SlotAddress address;
    std::array<std::unique_ptr<VnFxProcessorBase>, EffectType::count> effects;
    ZeroPages delayStore;
    float delayStoreRate = 0.0f; // 0 while the store is not made
    std::atomic<int> currentType { EffectType::none };
    std::atomic<bool> bypassed { false };

    /** One bit for each effect that has been left since the last block. */
    std::atomic<std::uint32_t> resetPending { 0 };

    /** What the chosen effect has been sent since it was chosen. */
    std::array<std::atomic<float>, EffectControls::numControls> sentControls;
};

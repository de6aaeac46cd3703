#pragma once

#include "core/parameters/VnParamBase.h"

/** Binds a slot's panel to its type parameter, and gives a newly chosen effect its defaults.

    A type that a load, an A/B recall, an undo, a redo or a paste brings back keeps the controls that come with it.
    The parameter may change on any thread; everything else, the callback included, happens on the message thread.
*/
class EffectTypeAttachment final : private juce::AudioProcessorParameter::Listener, private juce::AsyncUpdater
{
public:
    EffectTypeAttachment (VnParamBase&, SlotAddress, std::function<void()> typeChangedCallback);
    ~EffectTypeAttachment() override;

    /** The type that the panel was last told of. */
    int getType() const noexcept { return currentEffectType; }

    /** The user's own choice, which gets its defaults even on the heels of a load. */
    void choose (int type);

    /** Writes the defaults of the type that plays, and sees that the effect has all nine of them. */
    void applyDefaults();

private:
    void parameterValueChanged (int, float) override;
    void parameterGestureChanged (int, bool) override {}
    void handleAsyncUpdate() override;

    void followType();
    void applyDefaultsAndRepeatToHost();
    juce::RangedAudioParameter& getParameter (int index) const;

    VnParamBase& parameters;
    const SlotAddress slot;
    const std::function<void()> onTypeChanged;
    int currentEffectType = 0;
    std::atomic<int> playedType { 0 };
    std::atomic<bool> defaultsAreDue { false };
    std::vector<int> indicesToRepeat;
};

/*
 * Maps the common host interface onto VST2, where parameters and audio have function pointers of
 * their own and nearly everything else passes through dispatch() as an opcode. The VST2 header is
 * included inside a namespace, which keeps its names out of the global one.
 */
#pragma once

#include "tools/host/HostedPlugin.h"

namespace Vst2
{
#include "plugin/vst2/pluginterfaces/vst2.x/aeffectx.h"
}

/** A HostedPlugin behind the VST2 interface. */
class HostedVst2 final : public HostedPlugin
{
public:
    explicit HostedVst2 (const juce::File& module);
    ~HostedVst2() override;

    void prepare (double sampleRate, int blockSize) override;
    void process (juce::AudioBuffer<float>&) override;
    void setParameter (int index, float value) override { effect->setParameter (effect, index, value); }
    float getParameter (int index) override { return effect->getParameter (effect, index); }
    juce::String getParameterName (int index) override { return askForText (Vst2::effGetParamName, index); }
    void setBypassed (bool bypassed) override { dispatch (Vst2::effSetBypass, 0, bypassed ? 1 : 0); }
    juce::MemoryBlock getState() override;
    void setState (const juce::MemoryBlock&) override;
    void openEditor (void* nativeParent) override;
    void closeEditor() override { dispatch (Vst2::effEditClose); }
    void idle() override { dispatch (Vst2::effEditIdle); }

    const Vst2::AEffect& getEffect() const { return *effect; }
    /* The cast to a mutable pointer in here lets callers pass constant data, such as a state to
       restore. */
    intptr_t dispatch (int opcode, int index = 0, intptr_t value = 0, const void* data = nullptr, float option = 0.0f);
    juce::String askForText (int opcode, int index = 0);

private:
    /* Static because the plug-in calls it through a plain function pointer, without an instance. */
    static intptr_t answer (Vst2::AEffect*, int32_t opcode, int32_t index, intptr_t value, void* data, float);

    Vst2::AEffect* effect = nullptr;
    /* The plug-in receives a pointer to this, so it has to stay in place as long as the effect
       lives. */
    Vst2::VstTimeInfo time {};
};

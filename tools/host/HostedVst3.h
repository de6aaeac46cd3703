#pragma once

#include "tools/host/HostedPlugin.h"

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

/** A HostedPlugin behind the VST3 interfaces. */
class HostedVst3 final : public HostedPlugin
{
public:
    explicit HostedVst3 (const juce::File& bundle);
    ~HostedVst3() override;

    void prepare (double sampleRate, int blockSize) override;
    void process (juce::AudioBuffer<float>&) override;
    void setParameter (int index, float value) override { send (getParameterInfo (index).id, value); }
    float getParameter (int index) override;
    juce::String getParameterName (int index) override { return toString (getParameterInfo (index).title); }
    void setBypassed (bool) override;
    juce::MemoryBlock getState() override;
    void setState (const juce::MemoryBlock&) override;
    void openEditor (void* nativeParent) override;
    void closeEditor() override;

    /** Like setState(), but tells what the plug-in answered. */
    Steinberg::tresult restoreState (const juce::MemoryBlock&);

    Steinberg::Vst::ParameterInfo getParameterInfo (int index);
    static juce::String toString (const Steinberg::Vst::TChar*);

    /** Calls every event handler that the open editors have registered on Linux, from a thread that ends once they
        return, as some hosts call them from a thread of their engine. Returns how many it called.
    */
    static int callEventHandlersFromPassingThread();

    Steinberg::IPtr<Steinberg::IPluginFactory2> factory;
    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;

private:
    class Frame;
    struct HostContext;

    int getStateHeaderSize() const override { return 16 + 160; } // "VstW" and the VST2 bank header
    void send (Steinberg::Vst::ParamID, float value);
    void setActive (bool);

    Steinberg::Vst::ProcessContext context {};
    std::unique_ptr<HostContext> hostContext;
    std::unique_ptr<Frame> frame;
    Steinberg::IPtr<Steinberg::IPlugView> view;
};

#pragma once

#include "tools/host/Failure.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** One instance of a module on disk, as a DAW sees it. process() may run on an audio thread; everything else belongs
    to the message thread.
*/
class HostedPlugin
{
public:
    /** Takes a VST3 bundle or a VST2 library. */
    static std::unique_ptr<HostedPlugin> load (const juce::File& module);

    virtual ~HostedPlugin() = default;

    virtual void prepare (double sampleRate, int blockSize) = 0;

    /** Works in place on two channels. */
    virtual void process (juce::AudioBuffer<float>&) = 0;

    /** Parameters go by index and normalised value. */
    virtual void setParameter (int index, float value) = 0;
    virtual float getParameter (int index) = 0;
    virtual juce::String getParameterName (int index) = 0;
    virtual void setBypassed (bool) = 0;

    /** The state is what a DAW would store in its project. */
    virtual juce::MemoryBlock getState() = 0;
    virtual void setState (const juce::MemoryBlock&) = 0;

    /** A preset is the XML element inside the state. */
    std::unique_ptr<juce::XmlElement> getPreset();
    void setPreset (const juce::XmlElement&);

    /** Puts the editor into a native window and tells onEditorResized its size. */
    virtual void openEditor (void* nativeParent) = 0;
    virtual void closeEditor() = 0;

    /** To be called often while the editor is open. */
    virtual void idle() {}

    std::function<void (int width, int height)> onEditorResized = [] (int, int) {};
    double bpm = 120.0;

protected:
    explicit HostedPlugin (const juce::File& binary);

    template <typename Function>
    Function* findEntryPoint (const juce::String& name)
    {
        auto* address = library.getFunction (name);
        require (address != nullptr, "The module does not export " + name);
        return reinterpret_cast<Function*> (address);
    }

    /** The number of bytes that the format puts in front of the plug-in's own state. */
    virtual int getStateHeaderSize() const { return 0; }

    juce::DynamicLibrary library;
};

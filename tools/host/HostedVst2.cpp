/*
 * Drives a VST2 plug-in through its dispatcher and answers its calls back to the host. The
 * effect's user field leads from the static callback to the instance, and the plug-in reads tempo
 * and position from the shared time structure, which process() keeps current.
 */
#include "tools/host/HostedVst2.h"

using namespace Vst2;

HostedVst2::HostedVst2 (const juce::File& module) : HostedPlugin (module)
{
    effect = findEntryPoint<Vst2::AEffect*(audioMasterCallback)> ("VSTPluginMain") (answer);
    require (effect != nullptr, "The module creates no plug-in");
    effect->user = this;
    dispatch (effOpen);
}

HostedVst2::~HostedVst2()
{
    // Processing has to stop before effClose, after which the effect no longer exists.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effClose);
}

void HostedVst2::prepare (double sampleRate, int blockSize)
{
    time.sampleRate = sampleRate;
    time.flags = kVstTransportPlaying | kVstTempoValid;

    // Sample rate and block size may change only while the effect is switched off.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

void HostedVst2::process (juce::AudioBuffer<float>& buffer)
{
    float* channels[] { buffer.getWritePointer (0), buffer.getWritePointer (1) };
    time.tempo = bpm;
    effect->processReplacing (effect, channels, channels, buffer.getNumSamples());
    // Advanced after the call, so that during a block the position is that of its first sample.
    time.samplePos += buffer.getNumSamples();
}

juce::MemoryBlock HostedVst2::getState()
{
    void* chunk = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &chunk);
    // The chunk belongs to the plug-in, so its bytes are copied.
    return { chunk, (size_t) size };
}

void HostedVst2::setState (const juce::MemoryBlock& state)
{
    dispatch (effSetChunk, 0, (intptr_t) state.getSize(), state.getData());
}

void HostedVst2::openEditor (void* nativeParent)
{
    ERect* bounds = nullptr;
    require (dispatch (effEditOpen, 0, 0, nativeParent) != 0 && dispatch (effEditGetRect, 0, 0, &bounds) != 0,
             "The editor does not open");
    onEditorResized (bounds->right - bounds->left, bounds->bottom - bounds->top);
}

intptr_t HostedVst2::dispatch (int opcode, int index, intptr_t value, const void* data, float option)
{
    return effect->dispatcher (effect, opcode, index, value, const_cast<void*> (data), option);
}

juce::String HostedVst2::askForText (int opcode, int index)
{
    // Zeroed, so that an opcode that writes nothing yields an empty text.
    char text[256] {};
    dispatch (opcode, index, 0, text);
    return juce::String::fromUTF8 (text);
}

intptr_t HostedVst2::answer (Vst2::AEffect* caller, int32_t opcode, int32_t index, intptr_t value, void* data, float)
{
    // Looked up only where needed: a plug-in may ask for the version from within VSTPluginMain,
    // before the user field is set.
    const auto host = [caller] { return static_cast<HostedVst2*> (caller->user); };

    switch (opcode)
    {
        case audioMasterVersion: return kVstVersion;
        case audioMasterGetTime: return reinterpret_cast<intptr_t> (&host()->time);
        case audioMasterCanDo: return std::string_view (static_cast<const char*> (data)) == "sizeWindow" ? 1 : 0;
        // The width arrives in index and the height in value.
        case audioMasterSizeWindow: host()->onEditorResized (index, (int) value); return 1;
        default: return 0;
    }
}

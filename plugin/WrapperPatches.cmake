# Where JUCE's wrappers would answer a host wrongly for us, read outside a damaged state or close an editor badly.

kestrune_patch_juce(juce_audio_plugin_client VST/juce_VST_Wrapper.cpp
    # No exception reaches the host (plugin/HostBoundary.h). The entry makes no instance; the dispatcher answers 0;
    # a block passes through; a parameter stays as it was.
    [[#include "../utility/juce_LinuxMessageThread.h"]]
    [[#include "../utility/juce_LinuxMessageThread.h"
      #include "plugin/HostBoundary.h"]]

    [[            ScopedJuceInitialiser_GUI libraryInitialiser;

           #if JUCE_LINUX || JUCE_BSD
            SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;
           #endif

            try
            {]]
    [[            try
            {
                ScopedJuceInitialiser_GUI libraryInitialiser;

               #if JUCE_LINUX || JUCE_BSD
                SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;
               #endif
]]

    [[        if (opCode == Vst2::effClose)
        {
            wrapper->dispatcher (opCode, args);
            delete wrapper;
            return 1;
        }

        return wrapper->dispatcher (opCode, args);]]
    [[        if (opCode == Vst2::effClose)
        {
            HostBoundary::run ([&] { wrapper->dispatcher (opCode, args); }, [] {});
            HostBoundary::run ([&] { delete wrapper; }, [] {});
            return 1;
        }

        return HostBoundary::answer ([&] { return wrapper->dispatcher (opCode, args); }, pointer_sized_int (0));]]

    # A preparation that found no memory may have left the wrapper without its lists of channels. Until one has
    # succeeded, a block passes through.
    [[       #if JUCE_DEBUG && ! (JucePlugin_ProducesMidiOutput || JucePlugin_IsMidiEffect)
        const int numMidiEventsComingIn = midiEvents.getNumEvents();]]
    [[        if (tmpBuffers.channels == nullptr || tmpBuffers.tempChannels.size() < vstEffect.numOutputs)
            return HostBoundary::passThrough (inputs, vstEffect.numInputs, outputs, vstEffect.numOutputs, numSamples);

       #if JUCE_DEBUG && ! (JucePlugin_ProducesMidiOutput || JucePlugin_IsMidiEffect)
        const int numMidiEventsComingIn = midiEvents.getNumEvents();]]

    [[getWrapper (vstInterface)->processReplacing (inputs, outputs, sampleFrames);]]
    [[HostBoundary::run ([&] { getWrapper (vstInterface)->processReplacing (inputs, outputs, sampleFrames); },
          [&] { HostBoundary::passThrough (inputs, vstInterface->numInputs, outputs, vstInterface->numOutputs,
                                           sampleFrames); });]]

    [[getWrapper (vstInterface)->processDoubleReplacing (inputs, outputs, sampleFrames);]]
    [[HostBoundary::run ([&] { getWrapper (vstInterface)->processDoubleReplacing (inputs, outputs, sampleFrames); },
          [&] { HostBoundary::passThrough (inputs, vstInterface->numInputs, outputs, vstInterface->numOutputs,
                                           sampleFrames); });]]

    [[return getWrapper (vstInterface)->getParameter (index);]]
    [[return HostBoundary::answer ([&] { return getWrapper (vstInterface)->getParameter (index); }, 0.0f);]]

    [[getWrapper (vstInterface)->setParameter (index, value);]]
    [[HostBoundary::run ([&] { getWrapper (vstInterface)->setParameter (index, value); }, [] {});]]

    # The wrapper's housekeeping timer, started with the first editor, ends once there is nothing left for it to do,
    # so that a closed editor costs nothing.
    [[if (editorComp != nullptr)
            editorComp->checkVisibility();
    }]]
    [[if (editorComp != nullptr)
            editorComp->checkVisibility();
        else if (const ScopedLock lock (stateInformationLock); ! shouldDeleteEditor && chunkMemoryTime == 0)
            stopTimer();
    }]]

    # Our tail length of 0 must not tell a host that silence in means silence out: it would cut off the echoes.
    [[vstEffect.flags |= Vst2::effFlagsNoSoundInStop;]]
    [[{}]]

    # We offer no host's private extensions.
    [[if (matches ("hasCockosExtensions"))]]
    [[if (false)]]

    # Our editor can go with a dialog open. Putting that off would leave the dialog on the screen, and on Linux stop
    # every instance's timers.
    [[if (canDeleteLaterIfModal)]]
    [[if (false)]]

    # The wrapper's own message thread must not start again while the editor's window is half destroyed.
    [[editorComp->detachHostWindow();]]
    [[editorComp->detachHostWindow();
      #if JUCE_LINUX
      const SharedResourcePointer<HostDrivenEventLoop> untilTheWindowIsGone;
      #endif]])

kestrune_patch_juce(juce_audio_plugin_client VST3/juce_VST3_Wrapper.cpp
    # A host hears whether its state was taken, and only bytes that hold one of our states are (plugin/PluginEntry.cpp).
    [[#include "../utility/juce_LinuxMessageThread.h"]]
    [[#include "../utility/juce_LinuxMessageThread.h"
      #include "plugin/HostBoundary.h"]]

    [[void setStateInformation (const void* data, int sizeAsInt)]]
    [[bool setStateInformation (const void* data, int sizeAsInt)]]

    [[if (size > 0)
            pluginInstance->setStateInformation (data, static_cast<int> (size));]]
    [[return size > 0 && restorePluginState (*pluginInstance, data, static_cast<int> (size));]]

    [[setStateInformation (bank->content.data.chunk,]]
    [[return setStateInformation (bank->content.data.chunk,]]

    [[loadVST2VstWBlock (data + chunkOffset, (int) chunkSize);
            }
        }

        return true;]]
    [[return loadVST2VstWBlock (data + chunkOffset, (int) chunkSize);
            }
        }

        return false;]]

    [[void loadStateData (const void* data, int size)
    {
       #if JUCE_VST3_CAN_REPLACE_VST2
        if (loadVST2CompatibleState ((const char*) data, size))
            return;
       #endif
        setStateInformation (data, size);]]
    [[bool loadStateData (const void* data, int size)
    {
        return loadVST2CompatibleState ((const char*) data, size) || setStateInformation (data, size);]]

    [[loadStateData (block.getData(), (int) block.getSize());
            return true;]]
    [[return loadStateData (block.getData(), (int) block.getSize());]]

    [[loadStateData (allData.getData(), (int) dataSize);
        return true;]]
    [[return loadStateData (allData.getData(), (int) dataSize);]]

    # Each of the lengths and offsets stored around the state is checked before it is followed.
    [[privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);]]
    [[privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
      if (privateDataSize > size || privateDataSize + jucePrivDataIdentifierSize + 16 > size) return false;]]

    [[jassert (ByteOrder::bigEndianInt ("VstW") == htonl ((uint32) readUnaligned<int32> (data)));]]
    [[if (size < 16 || ByteOrder::bigEndianInt (data + 4) > (uint32) size - 8) return false;
      if (ByteOrder::bigEndianInt (data + 4) % 4 != 0) return false;]]

    [[auto* bank = reinterpret_cast<const Vst2::fxBank*> (data);]]
    [[if (size < 160 || (int) ByteOrder::bigEndianInt (data + 156) < 0) return false;
      auto* bank = reinterpret_cast<const Vst2::fxBank*> (data);]]

    [[auto chunkListOffset = (int) ByteOrder::littleEndianInt (data + 40);]]
    [[auto chunkListOffset = (int) ByteOrder::littleEndianInt (data + 40);
      if (! isPositiveAndBelow (chunkListOffset, size - 8)) return false;]]

    [[auto chunkSize   = ByteOrder::littleEndianInt64 (data + entryOffset + 12);]]
    [[auto chunkSize   = ByteOrder::littleEndianInt64 (data + entryOffset + 12);
      if (chunkOffset > (uint64) size || chunkSize > (uint64) size - chunkOffset) return false;]]

    # JUCE's reader of binary trees believes every count and recurses without limit. All that we need from this tree
    # is whether it holds the property "Bypass" as the one byte that stands for true.
    [[auto privateData = ValueTree::readFromData (data, static_cast<size_t> (sizeInBytes));]]
    [[const std::string_view tree ((const char*) data, (size_t) sizeInBytes), bypassOn ("Bypass\0\1\1\2", 10);]]

    [[setBypassed (static_cast<bool> (privateData.getProperty ("Bypass", var (false))));]]
    [[setBypassed (tree.find (bypassOn) != tree.npos);]]

    # A header with a damaged tag or version is still read, and is no programming error.
    [[bool loadVST2VstWBlock (]]
    [[#pragma push_macro ("jassert")
      #undef jassert
      #define jassert(condition)
      bool loadVST2VstWBlock (]]

    [[bool loadVST2CompatibleState (]]
    [[#pragma pop_macro ("jassert")
      bool loadVST2CompatibleState (]]

    # No exception reaches the host (plugin/Vst3Boundary.h): the component and the controller that a host gets
    # answer kOutOfMemory or kInternalError, or a null or a 0, where their work throws. Work that may take memory is
    # not noexcept.
    [[explicit JuceAudioProcessor (AudioProcessor* source) noexcept]]
    [[explicit JuceAudioProcessor (AudioProcessor* source)]]

    [[AudioProcessor& getPluginInstance() const noexcept { return *pluginInstance; }]]
    [[AudioProcessor& getPluginInstance() const noexcept { return *pluginInstance; }
      int announcedBlockSize() const noexcept { return (int) processSetup.maxSamplesPerBlock; }
      bool processingIn64Bits() const noexcept { return processSetup.symbolicSampleSize == Vst::kSample64; }]]

    [[/** This typedef represents VST3's createInstance() function signature */]]
    [[#include "plugin/Vst3Boundary.h"
      /** This typedef represents VST3's createInstance() function signature */]]

    [[return static_cast<Vst::IAudioProcessor*> (new JuceVST3Component (host));]]
    [[return static_cast<Vst::IAudioProcessor*> (new GuardedVST3Component (host));]]

    [[return static_cast<Vst::IEditController*> (new JuceVST3EditController (host));]]
    [[return static_cast<Vst::IEditController*> (new GuardedVST3EditController (host));]]

    # An instance that cannot be made is refused with a null object, in the way that the host expects.
    [[    tresult PLUGIN_API createInstance (FIDString cid, FIDString sourceIid, void** obj) override
    {
        ScopedJuceInitialiser_GUI libraryInitialiser;]]
    [[    tresult PLUGIN_API createInstance (FIDString cid, FIDString sourceIid, void** obj) override
    {
        if (obj == nullptr)
            return kInvalidArgument;

        const auto answer = HostBoundary::answer ([&] { return createInstanceUnguarded (cid, sourceIid, obj); },
                                                  tresult (kOutOfMemory), tresult (kInternalError));

        if (answer != kResultOk)
            *obj = nullptr;

        return answer;
    }

    tresult createInstanceUnguarded (FIDString cid, FIDString sourceIid, void** obj)
    {
        ScopedJuceInitialiser_GUI libraryInitialiser;]]

    # The factory is made whole, or not at all; a host that gets none may ask again.
    [[extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{]]
    [[static IPluginFactory* getPluginFactoryUnguarded()
{]]

    [[globalFactory = new JucePluginFactory();]]
    [[auto factory = std::make_unique<JucePluginFactory>();]]

    [[globalFactory->registerClass (componentClass, createComponentInstance);]]
    [[factory->registerClass (componentClass, createComponentInstance);]]

    [[globalFactory->registerClass (controllerClass, createControllerInstance);]]
    [[factory->registerClass (controllerClass, createControllerInstance);
      globalFactory = factory.release();]]

    [[    return dynamic_cast<IPluginFactory*> (globalFactory);
}]]
    [[    return dynamic_cast<IPluginFactory*> (globalFactory);
}

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    return HostBoundary::answer (getPluginFactoryUnguarded, (IPluginFactory*) nullptr);
}]]

    # The VST3 SDK's container files a parameter's ID before it takes the parameter over, so a parameter that it could
    # not file is let go here.
    [[parameters.addParameter (new ]]
    [[addParameterOrLetGo (new ]]

    [[    struct Param  : public Vst::Parameter]]
    [[    void addParameterOrLetGo (Vst::Parameter* parameter)
    {
        try
        {
            parameters.addParameter (parameter);
        }
        catch (...)
        {
            parameter->release();
            throw;
        }
    }

    struct Param  : public Vst::Parameter]]

    # One program is no list of programs, and a host would show this one without a name.
    [[if (audioProcessor->getNumPrograms() > 0)
            return 1;]]
    [[if (audioProcessor->getNumPrograms() > 1)
            return 1;]]

    # A state that we refuse changes nothing, so JUCE's private block, which holds the host's bypass, is applied only
    # once ours has been taken.
    [[auto size = (uint64) sizeAsInt;]]
    [[auto size = (uint64) sizeAsInt;
      std::string_view privateData;]]

    [[setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));]]
    [[privateData = { buffer + size, (size_t) privateDataSize };]]

    [[return size > 0 && restorePluginState (*pluginInstance, data, static_cast<int> (size));]]
    [[if (size == 0 || ! restorePluginState (*pluginInstance, data, static_cast<int> (size)))
          return false;

      if (! privateData.empty())
          setJucePrivateStateInformation (privateData.data(), (int) privateData.size());

      return true;]]

    # A host may hand its factory a context that belongs to one instance and goes with it. Each instance takes its
    # own from initialize(), as VST3 gives it, and keeps it no longer than until terminate().
    [[                if (auto* instance = entry->createFunction (host))]]
    [[                if (auto* instance = entry->createFunction (nullptr))]]

    [[    tresult PLUGIN_API setHostContext (FUnknown* context) override
    {
        host.loadFrom (context);

        if (host != nullptr)
        {
            Vst::String128 name;
            host->getName (name);

            return kResultTrue;
        }

        return kNotImplemented;
    }]]
    [[    tresult PLUGIN_API setHostContext (FUnknown* context) override
    {
        VSTComSmartPtr<Vst::IHostApplication> host;
        return host.loadFrom (context) ? kResultTrue : kNotImplemented;
    }]]

    [[    std::atomic<int> refCount { 1 };
    const PFactoryInfo factoryInfo;
    VSTComSmartPtr<Vst::IHostApplication> host;]]
    [[    std::atomic<int> refCount { 1 };
    const PFactoryInfo factoryInfo;]]

    [[        getPluginInstance().releaseResources();
        return kResultTrue;]]
    [[        getPluginInstance().releaseResources();
        host = {};
        return kResultTrue;]]

    # Views borrow the run loops of their hosts' frames, and the host's threads, with our event handler
    # (plugin/Vst3EventHandler.h).
    [[class EventHandler final  : public Steinberg::Linux::IEventHandler,]]
    [[#if 0
class EventHandler final  : public Steinberg::Linux::IEventHandler,]]

    [[HostMessageThreadState EventHandler::hostMessageThreadState;]]
    [[#endif
#include "plugin/Vst3EventHandler.h"]]

    [[eventHandler->registerHandlerForFrame (plugFrame);]]
    [[runLoopAttachment = EventHandler::ViewAttachment (*eventHandler, plugFrame);]]

    [[eventHandler->unregisterHandlerForFrame (plugFrame);]]
    [[runLoopAttachment = {};]]

    [[SharedResourcePointer<EventHandler> eventHandler;]]
    [[SharedResourcePointer<EventHandler> eventHandler;
        EventHandler::ViewAttachment runLoopAttachment;]]

    # The view that a host gets is guarded too (plugin/Vst3ViewBoundary.h).
    [[        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceVST3Editor)
    };]]
    [[        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceVST3Editor)
    };

    #include "plugin/Vst3ViewBoundary.h"]]

    [[return new JuceVST3Editor (*this, *audioProcessor);]]
    [[return new GuardedVST3Editor (*this, *audioProcessor);]])

# Where the editor's layout for a new size finds no memory, onSize answers kOutOfMemory though the editor has taken
# the size, and the same size given again would change nothing. The editor and every component in it are then laid
# out again at the next size that the host gives, the same one too, so that the layout fits the size reported.
kestrune_patch_juce(juce_audio_plugin_client VST3/juce_VST3_Wrapper.cpp
    [[                    component->setSize (rect.getWidth(), rect.getHeight());]]
    [[                    component->setSize (rect.getWidth(), rect.getHeight());
                    component->layOutEditorIfHalfDone();]]

    [[                        {
                            const ScopedValueSetter<bool> resizingChildSetter (resizingChild, true);
                            pluginEditor->setBounds (pluginEditor->getLocalArea (this, newBounds).withPosition (0, 0));
                        }]]
    [[                        {
                            const ScopedValueSetter<bool> resizingChildSetter (resizingChild, true);
                            editorLayoutIsHalfDone = true;
                            pluginEditor->setBounds (pluginEditor->getLocalArea (this, newBounds).withPosition (0, 0));
                            editorLayoutIsHalfDone = false;
                        }]]

    [[            std::unique_ptr<AudioProcessorEditor> pluginEditor;

        private:]]
    [[            std::unique_ptr<AudioProcessorEditor> pluginEditor;

            void layOutEditorIfHalfDone()
            {
                if (pluginEditor == nullptr || ! editorLayoutIsHalfDone)
                    return;

                // A component whose bounds were set before the failure would not hear of them again.
                const std::function<void (Component&)> layOut = [&layOut] (Component& parent)
                {
                    parent.resized();

                    for (auto* child : Array<Component*> (parent.getChildren()))
                        layOut (*child);
                };

                const ScopedValueSetter<bool> resizingChildSetter (resizingChild, true);
                layOut (*pluginEditor);
                editorLayoutIsHalfDone = false;
            }

        private:
            bool editorLayoutIsHalfDone = false;]])

# Where JUCE's wrappers would answer a host wrongly for us, read outside a damaged state or close an editor badly.

kestrune_patch_juce(juce_audio_plugin_client VST/juce_VST_Wrapper.cpp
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
      bool restorePluginState (juce::AudioProcessor&, const void* data, int sizeInBytes);]]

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

    # An instance that cannot get the memory that it needs is refused in the way that the host expects.
    [[return static_cast<Vst::IAudioProcessor*> (new JuceVST3Component (host));]]
    [[try { return static_cast<Vst::IAudioProcessor*> (new JuceVST3Component (host)); }
      catch (const std::bad_alloc&) { return nullptr; }]]

    [[return static_cast<Vst::IEditController*> (new JuceVST3EditController (host));]]
    [[try { return static_cast<Vst::IEditController*> (new JuceVST3EditController (host)); }
      catch (const std::bad_alloc&) { return nullptr; }]]

    # One program is no list of programs, and a host would show this one without a name.
    [[if (audioProcessor->getNumPrograms() > 0)
            return 1;]]
    [[if (audioProcessor->getNumPrograms() > 1)
            return 1;]]

    # Two editors may borrow the same run loop from the host. Closing one must leave it to the other.
    [[hostRunLoops.erase (runLoop);]]
    [[if (const auto entry = hostRunLoops.find (runLoop); entry != hostRunLoops.end())
          hostRunLoops.erase (entry);]])

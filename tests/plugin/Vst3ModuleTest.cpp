/*
 * Checks the built VST3 module from a host's side: what its factory and parameters declare, which
 * buses it takes, and how it saves and restores its state. The fixture loads a new instance for
 * each test. The state tests share one layout: 176 bytes of headers, the blob that the VST2 module
 * saves, then a block of JUCE's own that ends in a fixed tag. To learn whether a state was taken,
 * they first set a parameter to a value that the state does not hold, and read it back after the
 * load.
 */
#include "core/state/XmlStorage.h"
#include "tests/plugin/Modules.h"
#include "tests/plugin/PublishedParameters.h"
#include "tests/support/LoadTime.h"
#include "tools/host/HostedVst3.h"

#include <pluginterfaces/vst/ivstunits.h>
#include <set>

using namespace Steinberg;

namespace
{
struct Vst3Module : testing::Test
{
    // Offers one input and one output bus. An accepted pair stays in force, so a test that goes on
    // to play must end with the pair it needs.
    bool accepts (Vst::SpeakerArrangement input, Vst::SpeakerArrangement output)
    {
        return plugin.processor->setBusArrangements (&input, 1, &output, 1) == kResultTrue;
    }

    HostedVst3 plugin { vst3Module };
};

TEST_F (Vst3Module, SaysWhatItIs)
{
    PFactoryInfo factory;
    plugin.factory->getFactoryInfo (&factory);
    EXPECT_STREQ (factory.vendor, "Vornkel");
    EXPECT_EQ (factory.flags, PFactoryInfo::kUnicode);

    // 'VST' or 'VSE', then 'Vn18', then "kestrune".
    const std::pair<const char*, const char*> classes[] {
        { "Audio Module Class", "565354566E31386B65737472756E6500" },
        { "Component Controller Class", "565345566E31386B65737472756E6500" },
    };

    ASSERT_EQ (plugin.factory->countClasses(), 2);

    for (int index = 0; index < 2; ++index)
    {
        PClassInfo2 info;
        plugin.factory->getClassInfo2 (index, &info);
        EXPECT_STREQ (info.category, classes[index].first);
        // All 16 bytes are compared: 3 + 4 + 8 characters and a closing zero.
        EXPECT_EQ (juce::String::toHexString (info.cid, 16, 0).toUpperCase(), classes[index].second);
        EXPECT_STREQ (info.name, "Kestrune");
        EXPECT_STREQ (info.vendor, "Vornkel");
        EXPECT_STREQ (info.version, "1.1.81");
        EXPECT_STREQ (info.sdkVersion, "VST 3.6.7");
        EXPECT_STREQ (info.subCategories, "Fx");
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
        EXPECT_EQ (info.classFlags, 0u);
    }

    EXPECT_EQ (plugin.processor->getLatencySamples(), 0u);
    EXPECT_EQ (plugin.processor->getTailSamples(), 0u);
    EXPECT_NE (plugin.processor->canProcessSampleSize (Vst::kSample64), kResultTrue);
}

TEST_F (Vst3Module, PublishesEachParameterUnderItsHashWithoutTheSignBit)
{
    int index = 0;

    for (const auto& expected : getPublishedParameters())
    {
        uint32_t hash = 0;

        // The sum wraps at 32 bits. "ab" gives 31 * 97 + 98 = 3105; longer IDs can reach the top
        // bit, which the mask below clears.
        for (const auto character : expected.id.toStdString())
            hash = 31 * hash + (uint32_t) character;

        const auto info = plugin.getParameterInfo (index++);
        EXPECT_EQ (info.id, hash & 0x7fffffffu) << expected.id;
        EXPECT_EQ (HostedVst3::toString (info.units), expected.name);
        EXPECT_EQ (info.defaultNormalizedValue, expected.defaultValue) << expected.id;
        EXPECT_EQ (info.stepCount, 0) << expected.id;
        EXPECT_EQ (info.flags, Vst::ParameterInfo::kCanAutomate) << expected.id;
    }

    EXPECT_EQ (plugin.getParameterInfo (0).id, 0x52700f94u) << "lowband_input";
    // The loop has left the index one past the last published parameter, where the host's bypass
    // follows.
    EXPECT_EQ (plugin.getParameterInfo (index).id, 0x62797073u) << "the host's bypass";

    // Hosts keep the negative IDs for themselves.
    std::set<Vst::ParamID> ids;

    for (index = 0; index < plugin.controller->getParameterCount(); ++index)
    {
        const auto id = plugin.getParameterInfo (index).id;
        EXPECT_GE ((int32) id, 0) << "parameter " << index;
        // An insertion reports false for an ID that is already there. Without the top bit, even
        // two different hashes can end up as the same ID.
        EXPECT_TRUE (ids.insert (id).second) << "parameter " << index << " repeats " << id;
    }
}

TEST_F (Vst3Module, OffersNoListOfItsOneProgram)
{
    for (auto* part : { (FUnknown*) plugin.component.get(), (FUnknown*) plugin.controller.get() })
    {
        SCOPED_TRACE (part == plugin.component.get() ? "component" : "controller");
        void* queried = nullptr;
        ASSERT_EQ (part->queryInterface (Vst::IUnitInfo_iid, &queried), kResultOk);
        // The query has already added a reference. This takes it over without adding another, so
        // that it is released at the end of the round.
        const auto units = owned (static_cast<Vst::IUnitInfo*> (queried));

        Vst::UnitInfo root {};
        ASSERT_EQ (units->getUnitInfo (0, root), kResultTrue);
        EXPECT_EQ (root.id, Vst::kRootUnitId);
        EXPECT_EQ (root.programListId, Vst::kNoProgramListId);
        EXPECT_EQ (units->getProgramListCount(), 0);
    }
}

TEST_F (Vst3Module, HasAStereoInputAndOutputAndAMidiInput)
{
    // Runs the names and channel counts of all buses of one kind together, so a second bus would
    // change the text and no bus leaves it empty.
    const auto describe = [&] (Vst::MediaType type, Vst::BusDirection direction)
    {
        juce::String text;

        for (int index = 0; index < plugin.component->getBusCount (type, direction); ++index)
        {
            Vst::BusInfo bus;
            plugin.component->getBusInfo (type, direction, index, bus);
            text << HostedVst3::toString (bus.name) << ": " << bus.channelCount;
        }

        return text;
    };

    EXPECT_EQ (describe (Vst::kAudio, Vst::kInput), "Input: 2");
    EXPECT_EQ (describe (Vst::kAudio, Vst::kOutput), "Output: 2");
    EXPECT_EQ (describe (Vst::kEvent, Vst::kInput), "MIDI Input: 16");
    EXPECT_EQ (describe (Vst::kEvent, Vst::kOutput), "");
}

TEST_F (Vst3Module, TakesUpToTwoChannelsAndPlaysAMonoInputOnBothSides)
{
    using namespace Vst::SpeakerArr;
    EXPECT_FALSE (accepts (kMono, kMono));
    EXPECT_FALSE (accepts (kStereo, k51));
    EXPECT_FALSE (accepts (k30Cine, kStereo));
    EXPECT_TRUE (accepts (kEmpty, kStereo));
    EXPECT_TRUE (accepts (kStereo, kStereo));
    // Comes last and ends the test on failure, because the sound below needs this arrangement.
    ASSERT_TRUE (accepts (kMono, kStereo));

    plugin.prepare (hostRate, hostBlockSize);
    // The noise is in the right channel, which a mono input does not have. If it were heard, the
    // outputs would differ or the left peak would stray from 0.5.
    const auto output = play (plugin, { sine (1000.0, hostRate, 9600), noise (9600) });
    EXPECT_NEAR (peak (tail (output.left, 480)), 0.5f, 0.02f);
    EXPECT_LT (largestDifference (output.left, output.right), 1.0e-3f);
}

TEST_F (Vst3Module, WrapsTheVst2ChunkAndKeepsTheHostsBypassWithIt)
{
    plugin.setBypassed (true);
    const auto state = plugin.getState();
    const auto blobSize = (uint32_t) state.getSize() - 176;
    const auto code = [] (const char* text) { return juce::ByteOrder::bigEndianInt (text); };

    // Big-endian words of the two headers by offset. A length counts what follows it: the 8 at
    // byte 4 covers bytes 8 to 15, and the one at byte 20 covers everything from byte 24, which is
    // 176 - 24 = 152 bytes of header and the blob, here with JUCE's block.
    const std::pair<int, uint32_t> words[] {
        { 0, code ("VstW") },
        { 4, 8 },
        { 8, 1 },
        { 12, 1 },
        { 16, code ("CcnK") },
        { 20, 152 + blobSize },
        { 24, code ("FBCh") },
        { 28, 2 },
        { 32, code ("Vn18") },
        { 36, 0x10151 },
        { 172, blobSize },
    };

    for (const auto& [offset, word] : words)
        EXPECT_EQ (code (state.begin() + offset), word) << "at byte " << offset;

    // A new VST2 instance has the same values, and the host's bypass lies outside the blob, so the
    // bytes must agree.
    const auto chunk = HostedPlugin::load (vst2Module)->getState();
    EXPECT_TRUE (chunk.matches (state.begin() + 176, chunk.getSize()));
    EXPECT_EQ (std::string (state.end() - 15, state.end()), "JUCEPrivateData");

    HostedVst3 restored (vst3Module);
    restored.setState (state);
    // The plug-in's own parameters are 0 to 215, so 216 is the host's bypass.
    EXPECT_EQ (restored.getParameter (216), 1.0f);
}

/** A host's own preset file around a component state. */
juce::MemoryBlock createPresetFile (const juce::MemoryBlock& componentState)
{
    juce::MemoryOutputStream file;
    file << juce::String ("VST3").paddedRight ('0', 40);
    // With these 8 bytes the header is 48 long. The state begins there and the list of entries
    // right behind it, so an empty state puts the list itself at 48. The one entry gives the
    // state's offset and length.
    file.writeInt64 (48 + (juce::int64) componentState.getSize());
    file << componentState << "List";
    file.writeInt (1);
    file << "Comp";
    file.writeInt64 (48);
    file.writeInt64 ((juce::int64) componentState.getSize());
    return file.getMemoryBlock();
}

TEST_F (Vst3Module, SaysWhetherItCouldTakeAState)
{
    constexpr int bypassIndex = 216; // the host's, which JUCE's block behind our state holds

    const auto state = plugin.getState();
    const auto blob = HostedPlugin::load (vst2Module)->getState(); // the same, without JUCE's block behind it

    // Keeps the headers but puts the shorter blob behind them. Both of their lengths still count
    // JUCE's block until they are rewritten below.
    juce::MemoryBlock withoutJucesBlock (state.getData(), 176);
    withoutJucesBlock.append (blob.getData(), blob.getSize());

    const auto writeBigEndian = [&] (int offset, uint32_t word)
    {
        const auto bytes = juce::ByteOrder::swapIfLittleEndian (word);
        withoutJucesBlock.copyFrom (&bytes, offset, 4);
    };

    writeBigEndian (20, 152 + (uint32_t) blob.getSize());
    writeBigEndian (172, (uint32_t) blob.getSize());

    // Ours with the host's bypass on in JUCE's block, but under another tag, which we refuse.
    plugin.setBypassed (true);
    auto otherTagWithBypass = plugin.getState();
    plugin.setBypassed (false);
    ASSERT_TRUE (otherTagWithBypass.getSize() > 200
                 && std::string_view (otherTagWithBypass.begin() + 184, 9) == "<KESTRUNE");
    // The '<' is at byte 184, so 192 is the last letter of the tag, which becomes KESTRUNX. The
    // size does not change, so the lengths in the headers still hold.
    otherTagWithBypass[192] = 'X';

    juce::MemoryBlock randomBytes (100), otherPlugin, tooLong;
    juce::Random (7).fillBitsRandomly (randomBytes.getData(), randomBytes.getSize());
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("ANOTHER"), otherPlugin);

    juce::XmlElement longName ("KESTRUNE");
    // The value alone fills the limit, so the markup around it takes the document over.
    longName.setAttribute ("presetName", juce::String::repeatedString ("x", XmlStorage::largestDocumentBytes));
    juce::AudioProcessor::copyXmlToBinary (longName, tooLong);

    const std::pair<const char*, juce::MemoryBlock> refused[] {
        { "random bytes", randomBytes },
        { "nothing", {} },
        { "a wrapping without its chunk", { state.getData(), 176 } },
        { "a wrapping that breaks off in the chunk", { state.getData(), 300 } },
        { "another plug-in's state", otherPlugin },
        { "a preset file around nothing", createPresetFile ({}) },
        { "our state under another tag, with the host's bypass on", otherTagWithBypass },
        { "a state longer than any that an instance writes", tooLong },
    };

    const std::pair<const char*, juce::MemoryBlock> taken[] {
        { "its own state", state },
        { "the chunk of the VST2 module", blob },
        { "a wrapping without JUCE's block", withoutJucesBlock },
        { "a host's preset file", createPresetFile (state) },
    };

    for (const auto& [what, bytes] : refused)
    {
        // Set anew for each case: 0.25 must outlast a refusal, whereas a state that is taken
        // brings back 0.5.
        plugin.setParameter (0, 0.25f);
        EXPECT_EQ (plugin.restoreState (bytes), kResultFalse) << what;
        EXPECT_EQ (plugin.getParameter (0), 0.25f) << what;
        EXPECT_EQ (plugin.getParameter (bypassIndex), 0.0f) << what << ": the host's bypass";
    }

    for (const auto& [what, bytes] : taken)
    {
        plugin.setParameter (0, 0.25f);
        EXPECT_EQ (plugin.restoreState (bytes), kResultOk) << what;
        EXPECT_EQ (plugin.getParameter (0), 0.5f) << what;
    }
}

TEST_F (Vst3Module, TakesAStateInTimeThatGrowsWithItsSizeWhateverItsNames)
{
    // The callback also tells whether the state was accepted, as a quick refusal would say nothing
    // about the time that loading takes.
    EXPECT_TRUE (LoadTime::growsLinearly ([this] (const juce::MemoryBlock& state)
                                          { return plugin.restoreState (state) == kResultOk; }));
}

TEST_F (Vst3Module, IgnoresAStateWhoseWrappingIsDamaged)
{
    const auto intact = plugin.getState();
    plugin.setParameter (0, 0.25f);

    // Works on a copy, so the intact state can serve again. The count is fixed at 4 because the
    // texts contain zero bytes.
    const auto withWord = [] (juce::MemoryBlock state, size_t offset, const char* bytes)
    {
        state.copyFrom (bytes, (int) offset, 4);
        return state;
    };

    // A host's own preset file, whose one entry has an offset and a length that add up to 32 by overflowing.
    juce::MemoryOutputStream presetFile;
    presetFile << juce::String ("VST3").paddedRight ('0', 40);
    presetFile.writeInt64 (48);
    presetFile << "List";
    presetFile.writeInt (1);
    presetFile << "Comp";
    // The whole file is 76 bytes long, so a check of the sum alone would let 32 pass, though the
    // offset and the length are each negative.
    presetFile.writeInt64 (std::numeric_limits<juce::int64>::min());
    presetFile.writeInt64 (std::numeric_limits<juce::int64>::min() + 32);

    // The headers are big-endian, so 0x90 comes first and makes a length that is negative as a
    // signed number. JUCE's block and the preset file are little-endian, where 0x70 in fourth
    // place gives 0x70000000, far past the end. JUCE's length starts 23 bytes before the end: 8
    // for itself and 15 for the tag.
    const juce::MemoryBlock damaged[] {
        withWord (intact, 4, "\x90\x00\x00\x00"),                     // the length of the first header
        withWord (intact, 172, "\x90\x00\x00\x00"),                   // the length of the chunk
        withWord (intact, intact.getSize() - 23, "\x00\x00\x00\x70"), // the length of JUCE's private data
        presetFile.getMemoryBlock(),
        withWord (presetFile.getMemoryBlock(), 40, "\x00\x00\x00\x70"), // the offset of the entries
    };

    for (const auto& state : damaged)
    {
        plugin.setState (state);
        // The distance from the start of the array is the number of the case, which works only
        // while the loop goes by reference.
        EXPECT_EQ (plugin.getParameter (0), 0.25f) << "case " << &state - damaged;
    }
}
} // namespace

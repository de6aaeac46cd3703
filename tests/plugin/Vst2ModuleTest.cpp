/*
 * Loads the built VST2 module through the test host and compares its answers with fixed
 * expectations about identity, abilities and saved chunk. The fixture gives each test a new
 * instance, which the tests question through dispatcher opcodes or the effect structure. The last
 * test goes past that instance and calls the module's entry points itself.
 */
#include "tests/plugin/Modules.h"
#include "tools/host/HostedVst2.h"

using namespace Vst2;

namespace
{
struct Vst2Module : testing::Test
{
    HostedVst2 plugin { vst2Module };
};

TEST_F (Vst2Module, SaysWhatItIs)
{
    const auto& effect = plugin.getEffect();
    EXPECT_EQ (effect.uniqueID, (int) juce::ByteOrder::bigEndianInt ("Vn18"));
    // One byte for each part of the version: 1.1.81 is 0x01, 0x01 and 0x51, as 81 is 0x51.
    EXPECT_EQ (effect.version, 0x10151);
    EXPECT_EQ (effect.numInputs, 2);
    EXPECT_EQ (effect.numOutputs, 2);
    EXPECT_EQ (effect.numPrograms, 1);
    EXPECT_EQ (effect.numParams, 216);
    EXPECT_EQ (effect.initialDelay, 0);
    EXPECT_EQ (effect.flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks);

    EXPECT_EQ (plugin.askForText (effGetEffectName), "Kestrune");
    EXPECT_EQ (plugin.askForText (effGetVendorString), "Vornkel");
    EXPECT_EQ (plugin.dispatch (effGetVendorVersion), 0x10151);
    EXPECT_EQ (plugin.dispatch (effGetVstVersion), 2400);
    EXPECT_EQ (plugin.dispatch (effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ (plugin.dispatch (effGetTailSize), 0);
}

TEST_F (Vst2Module, SaysWhatItCanDo)
{
    // In VST2 an answer of 1 means yes, -1 means no and 0 means that the plug-in does not know.
    const auto expectAnswer = [&] (int answer, std::initializer_list<const char*> questions)
    {
        for (const auto* question : questions)
            EXPECT_EQ (plugin.dispatch (effCanDo, 0, 0, question), answer) << question;
    };

    expectAnswer (1, { "receiveVstEvents", "receiveVstMidiEvent", "receiveVstMidiEvents", "receiveVstTimeInfo",
                       "conformsToWindowRules", "supportsViewDpiScaling", "bypass" });
    expectAnswer (-1, { "sendVstEvents", "sendVstMidiEvent", "sendVstMidiEvents", "openCloseAnyThread" });
    expectAnswer (0, { "MPE", "offline", "hasCockosExtensions" });
}

TEST_F (Vst2Module, StoresTheBareBlobAsBankAndProgramChunk)
{
    const auto bank = plugin.getState();
    EXPECT_EQ (std::string (bank.begin(), 4), "VC2!");
    // The nine bytes left out are the tag, the length itself and the zero that ends the text: 4 +
    // 4 + 1.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bank.begin() + 4), bank.getSize() - 9);
    EXPECT_TRUE (juce::String (bank.begin() + 8).startsWith (R"(<KESTRUNE pluginVersion="1181" )"));

    void* program = nullptr;
    // Index 1 asks for the program's chunk, 0 for the bank's.
    const auto size = plugin.dispatch (effGetChunk, 1, 0, &program);
    EXPECT_TRUE (bank.matches (program, (size_t) size));
}

TEST_F (Vst2Module, CreatesNothingForAHostWithoutAVersion)
{
    juce::DynamicLibrary library (vst2Module.getFullPathName());

    for (const auto* name : { "VSTPluginMain", "main" })
    {
        auto* entry = reinterpret_cast<Vst2::AEffect* (*) (audioMasterCallback)> (library.getFunction (name));
        ASSERT_NE (entry, nullptr) << name;
        // The callback answers 0 to everything, the question for the host's version included, and
        // the entry point must then return null.
        EXPECT_EQ (entry ([] (auto...) -> intptr_t { return 0; }), nullptr);
    }
}
} // namespace

/*
 * Saves the processor's whole state, reads it back as a host's blob, as XML or as a preset file,
 * and checks that nothing is lost or wrongly taken over. The usual path is to set up a sound in
 * one rig, save it, load it into the same or another rig and compare values, blobs or rendered
 * audio. Comparing blobs is the widest check, as the text holds the name, the parameters, the slot
 * orders and both snapshots. Input that cannot be read at all must change nothing, whereas single
 * bad values are corrected on their own.
 */
#include "core/state/XmlStorage.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/LoadTime.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// The normalised value that a slot parameter takes for this type, about 0.607, not the type's
// number.
constexpr auto overDrive = ProcessorRig::typeValue (EffectType::overDrive);

// Builds a host's blob by hand: four bytes of magic number, four of length, then the text and a
// closing zero. The length leaves out that zero, so "<KESTRUNE/>" with its 11 bytes gives a blob
// of 20.
juce::MemoryBlock blobOf (const juce::String& text)
{
    juce::MemoryOutputStream stream;
    stream.writeInt (0x21324356);
    stream.writeInt ((int) text.getNumBytesAsUTF8());
    stream.writeString (text);
    return stream.getMemoryBlock();
}

struct State : testing::Test
{
    /** Applies the present state with some attributes replaced. */
    void applyWith (std::initializer_list<std::pair<const char*, juce::String>> attributes)
    {
        // Starting from the present state keeps every attribute that is not named at its present
        // value.
        const auto state = processor.createStateXml();

        for (const auto& [name, text] : attributes)
            state->setAttribute (name, text);

        processor.applyStateXml (state.get());
    }

    ProcessorRig rig;
    KestruneAudioProcessor& processor = rig.processor;
};

TEST_F (State, IsOneLineWithoutAHeaderAndWithTwentyDigits)
{
    rig.set ({ { "lowband_width", 0.3f }, { "lowband_fxslot1", overDrive } });
    const auto blob = rig.save();
    // Skips magic number and length, and relies on the blob's closing zero to end the string.
    const juce::String text (static_cast<const char*> (blob.getData()) + 8);

    // Rebuilding the blob from its text checks the length field and the closing zero as well.
    EXPECT_EQ (blob, blobOf (text));
    // As a float, 0.3 is 0.30000001192092895508; writing that many digits brings back exactly the
    // same float, while 0.5 needs only one.
    EXPECT_TRUE (text.startsWith (R"(<KESTRUNE pluginVersion="1181" presetName="Preset" lowband_slotorder="12345" )"
                                  R"(midband_slotorder="12345" highband_slotorder="12345" lowband_input="0.5" )"
                                  R"(lowband_width="0.30000001192092895508" )"))
        << text;
    EXPECT_TRUE (text.contains (R"( lowband_fxslot1="0.60714286565780639648" )"));
    EXPECT_TRUE (text.contains (R"( inout_lock="0" snapshot_index="0"><snapshot><snap_a lowband_input="0.5" )"));
    EXPECT_TRUE (text.endsWith (R"( slotorder_mid="12345" slotorder_high="12345"/></snapshot></KESTRUNE>)"));
}

TEST_F (State, ComesBackExactlyInAnotherInstanceAndOnAnyThread)
{
    // The fixed seed gives the same values in every run, so a failure can be repeated.
    juce::Random random (7);

    for (const auto snapshot : { 0, 1 })
    {
        processor.switchSnapshot (snapshot);
        // The snapshot's number also serves as the band's: the order goes to the low band in
        // snapshot 0 and to the mid band in snapshot 1, so mixing up the two would show.
        processor.setSlotOrder (snapshot, 35142);

        for (int i = 0; i < numParameters; ++i)
            processor.setParameterValue (i, random.nextFloat());
    }

    // Joins two-byte UTF-8 characters, markup that must be escaped and a line break, which an XML
    // parser may turn into a space if it stands unescaped in an attribute.
    processor.setPresetName (juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f <\"&\">\n"));

    // The message thread stands still meanwhile, so a call that waited for it would never return.
    ProcessorRig other;
    juce::MemoryBlock savedAgain;
    std::thread ([&] { other.load (rig.save()), savedAgain = other.save(); }).join();

    EXPECT_EQ (savedAgain, rig.save());
    EXPECT_EQ (other.processor.getParameterValues(), processor.getParameterValues());
    EXPECT_EQ (other.processor.getPresetName(), processor.getPresetName());
}

TEST_F (State, ReadsJucesOwnBlobWithAHeaderAndATagInLowerCase)
{
    juce::XmlElement element ("kestrune");
    element.setAttribute ("master_pan", 0.25);
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (element, blob);
    // Set beforehand to show that a state without slot orders brings back 12345 and does not keep
    // the present order.
    processor.setSlotOrder (0, 54321);
    rig.load (blob);

    // Parameters that the state lacks become 0, neither their default nor their present value.
    ParameterValues expected {};
    expected[ParameterIndex::masterPan] = 0.25f;
    EXPECT_EQ (processor.getParameterValues(), expected);
    EXPECT_EQ (processor.getSlotOrder (0), 12345);
    EXPECT_EQ (processor.getPresetName(), "");
}

TEST_F (State, OverridesAutomationThatTheValueTreeHasNotSeenYet)
{
    const auto blob = rig.save();
    // JUCE passes parameter changes on to the value tree later, from a timer. A load that only
    // compared trees would find 0.5 on both sides and leave 0.9 in force.
    rig.set ({ { "master_output", 0.9f } });
    rig.load (blob);
    EXPECT_EQ (rig.get ("master_output"), 0.5f);
}

TEST_F (State, SoundsRightFromTheFirstBlockAfterALoadOrARecall)
{
    // Most controls are 0 before and after, so only the re-send brings them to the effects.
    const ProcessorRig::Settings sound { { "lowband_fxslot1", ProcessorRig::typeValue (EffectType::delay) },
                                         { "lowband_fx1knob5", 1.0f },
                                         { "lowband_fxslot2", ProcessorRig::typeValue (EffectType::chorus) },
                                         { "lowband_fx2knob5", 1.0f } };
    rig.set (sound);
    processor.setSlotOrder (0, 21345);
    // The reference gets its values by an explicit re-send; the two rigs below must manage without
    // one.
    processor.resendSlotValues ({ 0, 0 });
    processor.resendSlotValues ({ 0, 1 });

    ProcessorRig loaded, recalled;
    loaded.load (rig.save());

    ProcessorRig source (sound);
    source.processor.setSlotOrder (0, 21345);
    // Leaves the sound in snapshot 0 while snapshot 1 is current, so the rig that loads this state
    // gets the sound only by switching back.
    source.processor.switchSnapshot (1);
    recalled.load (source.save());
    recalled.processor.switchSnapshot (0);

    const auto input = noise (24000);
    const auto expected = rig.render (input);
    // Compared sample for sample, and nothing lets the timers run between loading and rendering,
    // so even the first block has to be right.
    EXPECT_EQ (loaded.render (input), expected);
    EXPECT_EQ (recalled.render (input), expected);
}

TEST_F (State, InOutLockOfTheRunningInstanceProtectsTheMasterSection)
{
    const auto state = processor.createStateXml();

    // Sets the lock too, but it was off in the running instance when this state arrived, so
    // everything is taken over, the lock included.
    for (int i = 0; i < numParameters; ++i)
        state->setAttribute (parameterId (i), 1);

    processor.applyStateXml (state.get());
    EXPECT_EQ (rig.get ("master_bypass"), 1.0f) << "a lock inside the state protects nothing";

    // Without attributes this state asks for 0 everywhere, so whatever is not 0 afterwards was
    // held by the lock.
    const juce::XmlElement allZero ("KESTRUNE");
    processor.applyStateXml (&allZero);
    juce::StringArray kept;

    for (int i = 0; i < numParameters; ++i)
        if (processor.getParameterValue (i) != 0.0f)
            kept.add (parameterId (i));

    // The lock also keeps itself. No masterfx parameter is listed, so the master effect is
    // replaced like the bands.
    EXPECT_EQ (kept.joinIntoString (" "),
               "master_input master_output master_pan master_limit master_bypass inout_lock");
}

TEST_F (State, OldVersionsGetAVolumeForOverDrive)
{
    // Versions compare as numbers: 9 and 105 are old, 115 and 1051 are not. Compared as text, 9
    // would come after 1181.
    const std::pair<const char*, float> cases[] { { "1181", 0.0f }, { "115", 0.0f }, { "1051", 0.0f },
                                                  { "105", 1.0f },  { "9", 1.0f },   { "", 1.0f } };

    for (const auto& [version, volume] : cases)
    {
        rig.set (
            { { "lowband_fxslot2", overDrive }, { "masterfx_type", overDrive }, { "midband_fxslot1", overDrive } });
        applyWith ({ { "pluginVersion", version },
                     { "lowband_fx2knob5", "0" },
                     { "masterfx_knob5", "0" },
                     { "midband_fx1knob5", "0.25" } });

        // Only a volume of 0 in a slot with over drive is raised, to 1. The mid band's 0.25 stays,
        // and so does the 0 of lowband_fx1knob5, whose slot was not given that effect.
        EXPECT_EQ (rig.get ("lowband_fx2knob5"), volume) << version;
        EXPECT_EQ (rig.get ("masterfx_knob5"), volume) << version;
        EXPECT_EQ (rig.get ("midband_fx1knob5"), 0.25f);
        EXPECT_EQ (rig.get ("lowband_fx1knob5"), 0.0f);
    }
}

TEST_F (State, DamagedValuesAreBroughtIntoRange)
{
    // 1e300 is finite as a double but infinite as a float, and infinity counts as 0, so it has to
    // be limited to 1 before it is narrowed. In 5e4294967295 an exponent that wrapped round in 32
    // bits would be -1 and give 0.5 instead of 0.
    const std::pair<const char*, float> values[] { { "nan", 0.0f },       { "inf", 0.0f },         { "loud", 0.0f },
                                                   { "-3", 0.0f },        { "7", 1.0f },           { "1e300", 1.0f },
                                                   { " +.25 dB", 0.25f }, { "5e4294967295", 0.0f } };

    for (const auto& [text, value] : values)
    {
        // None of the expected results is 0.5, so a text that was merely ignored would be noticed.
        rig.set ({ { "master_input", 0.5f } });
        applyWith ({ { "master_input", text } });
        EXPECT_EQ (rig.get ("master_input"), value) << text;
    }

    // An order must use each digit from 1 to 5 once. These repeat a digit, use 0 or 6, have one
    // too few or too many, carry a sign or are no number.
    for (const auto* order : { "11111", "12340", "12346", "1234", "154321", "-54321", "none" })
    {
        // Starts from another valid order, to tell falling back to 12345 from keeping the present
        // one.
        processor.setSlotOrder (1, 54321);
        applyWith ({ { "midband_slotorder", order } });
        EXPECT_EQ (processor.getSlotOrder (1), 12345) << order;
    }
}

TEST_F (State, DamagedSnapshotsCannotZeroTheSound)
{
    rig.set ({ { "master_pan", 0.75f } });
    // Puts 0.75 into the other snapshot as well, which is the one recalled below.
    processor.copySnapshot();

    for (const auto* child : { "", "text", "<other/>", "<snapshot><snap_b/></snapshot>" })
    {
        rig.load (blobOf ("<KESTRUNE>" + juce::String (child) + "</KESTRUNE>"));
        // The state's own master_pan is missing and reads as 0, yet snapshot 1 must still hold
        // 0.75.
        processor.switchSnapshot (1);
        EXPECT_EQ (rig.get ("master_pan"), 0.75f) << child;
    }

    rig.load (blobOf (R"(<KESTRUNE lowband_slotorder="54321" midband_slotorder="54321"><snapshot>)"
                      R"(<snap_a/><snap_b master_pan="9" slotorder_mid="22222"/></snapshot></KESTRUNE>)"));
    // In snap_b, 9 is limited to 1 and 22222 is no order, so the mid band gets 12345. It says
    // nothing of the low band, which keeps the state's 54321.
    processor.switchSnapshot (1);
    EXPECT_EQ (rig.get ("master_pan"), 1.0f);
    EXPECT_EQ (processor.getSlotOrder (0), 54321);
    EXPECT_EQ (processor.getSlotOrder (1), 12345);
}

TEST_F (State, WhatCannotBeReadChangesNothing)
{
    rig.set ({ { "master_pan", 0.75f } });
    const auto before = rig.save();

    auto wrongMagic = blobOf ("<KESTRUNE/>");
    wrongMagic[0] = 0;

    const auto repeat = [] (const char* text) { return juce::String::repeatedString (text, 200000); };

    // C0 BC is a "<" in a form that UTF-8 forbids and JUCE decodes.
    auto disguisedTags = blobOf ("<KESTRUNE>" + repeat ("12a>") + "</KESTRUNE>");
    // The digits are exchanged only in the finished blob, because the new bytes are not valid
    // UTF-8 and could not pass through a String unharmed. One byte replaces one byte, so the
    // length field still holds, and starting at 8 leaves the header alone.
    std::replace (disguisedTags.begin() + 8, disguisedTags.end(), '1', '\xc0');
    std::replace (disguisedTags.begin() + 8, disguisedTags.end(), '2', '\xbc');

    // Among these, the halved blob announces more text than it holds, the nested elements lie
    // 200000 deep, and the last one defines an entity by itself, which would expand without end.
    const juce::MemoryBlock blobs[] { {},
                                      wrongMagic,
                                      { "VC2!\3\0\0\0\xef\xbb\xbf", 11 }, // only a byte-order mark
                                      { before.getData(), before.getSize() / 2 },
                                      blobOf ("<OTHER master_pan='0'/>"),
                                      blobOf ("<KESTRUNE>" + repeat ("<a>") + repeat ("</a>") + "</KESTRUNE>"),
                                      disguisedTags,
                                      blobOf ("<!DOCTYPE a [ <!ENTITY e \"&e;\"> ]><KESTRUNE presetName='&e;'/>") };

    for (const auto& blob : blobs)
    {
        rig.load (blob);
        EXPECT_EQ (rig.save(), before);
    }
}

TEST_F (State, ThatIsLongerThanAnyInstanceWritesIsRefusedWhatever)
{
    // Pads the name until the text has exactly numBytes bytes; an "x" is one byte and is not
    // escaped, so characters and bytes agree.
    const auto stateOfLength = [] (int numBytes)
    {
        const juce::String start ("<KESTRUNE master_pan='0.25' presetName='"), end ("'/>");
        return blobOf (start + juce::String::repeatedString ("x", numBytes - start.length() - end.length()) + end);
    };

    rig.set ({ { "master_pan", 0.75f } });
    const auto before = rig.save();
    // One byte too many is refused and the very limit is accepted, which fixes the bound from both
    // sides.
    rig.load (stateOfLength (XmlStorage::largestDocumentBytes + 1));
    EXPECT_EQ (rig.save(), before);

    rig.load (stateOfLength (XmlStorage::largestDocumentBytes));
    EXPECT_EQ (rig.get ("master_pan"), 0.25f);
}

/** The characters that grow most as the writer escapes them: a quotation mark from one byte to six, a control
    character from one to four or five, a character beyond U+F423F from four bytes to ten, and é from two to six.
*/
const std::pair<const char*, juce::juce_wchar> growingCharacters[] {
    { "quotation marks", '"' }, { "control characters", 0x1f }, { "characters of ten", 0x10fffd }, { "é", 0xe9 }
};

/** Compares two names, which may be too long to show whole. */
testing::AssertionResult sameName (const juce::String& name, const juce::String& expected)
{
    if (name == expected)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "a name of " << name.length() << " characters, beginning \""
                                       << name.substring (0, 20) << "\", where one of " << expected.length()
                                       << " was expected";
}

/** Saves the state as the host and as a preset file, reads both back into new instances, and requires every value,
    the name included, to come back and to be saved again as it was.
*/
void expectComesBackAsStateAndAsPreset (ProcessorRig& rig)
{
    auto& processor = rig.processor;
    const auto blob = rig.save();
    // The readers refuse anything longer, so a larger save could not be loaded again.
    EXPECT_LE (blob.getSize(), (size_t) XmlStorage::largestDocumentBytes);

    ProcessorRig fromState;
    fromState.load (blob);
    EXPECT_TRUE (sameName (fromState.processor.getPresetName(), processor.getPresetName()));
    EXPECT_EQ (fromState.processor.getParameterValues(), processor.getParameterValues());
    EXPECT_TRUE (fromState.save() == blob) << "the state saved again";

    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("a.vnpreset");
    // A failure here leaves only this helper; the calling test goes on with its next character.
    ASSERT_TRUE (XmlStorage::writeFile (*processor.createStateXml(), file));
    EXPECT_LE (file.getSize(), XmlStorage::largestDocumentBytes);

    ProcessorRig fromPreset;
    const auto preset = XmlStorage::readFile (file);
    ASSERT_NE (preset, nullptr) << "a preset of " << file.getSize() << " bytes";
    fromPreset.processor.applyStateXml (preset.get());
    EXPECT_TRUE (sameName (fromPreset.processor.getPresetName(), processor.getPresetName()));
    EXPECT_EQ (fromPreset.processor.getParameterValues(), processor.getParameterValues());
    // State and preset hold the same content, so both ways have to end in the same blob.
    EXPECT_TRUE (fromPreset.save() == blob) << "the state from the preset";
}

TEST_F (State, KeepsTheLongestNameOfTheCharactersThatGrowMostAsAStateAndAsAPreset)
{
    // Values of twenty digits and an exponent, in both snapshots too, as the longest state holds them.
    juce::Random random (3);

    // The switch comes after the writing: the first round fills snapshot 0 and goes to 1, the
    // second fills 1 and returns to 0.
    for (const auto snapshot : { 1, 0 })
    {
        for (int i = 0; i < numParameters; ++i)
            processor.setParameterValue (i, 1.0e-6f + 8.0e-6f * random.nextFloat());

        for (int band = 0; band < numBands; ++band)
            processor.setSlotOrder (band, 54321);

        processor.switchSnapshot (snapshot);
    }

    for (const auto& [what, character] : growingCharacters)
    {
        SCOPED_TRACE (what);

        // As long as a reader would take, of which the first characters are kept.
        const auto one = juce::String::charToString (character);
        // The limit counts bytes, so a name of é, two bytes each, has half as many characters as
        // one of quotation marks.
        const auto name =
            juce::String::repeatedString (one, XmlStorage::largestDocumentBytes / (int) one.getNumBytesAsUTF8());
        processor.setPresetName (name);
        // The cut counts characters and not bytes, so it is the same for all four kinds.
        EXPECT_TRUE (sameName (processor.getPresetName(), name.substring (0, PluginSettingState::longestPresetName)));
        expectComesBackAsStateAndAsPreset (rig);
    }
}

/** The largest state and preset that the readers accept, of a name that is all one character: such a name is cut,
    and the rest saves again as it came.
*/
TEST_F (State, ThatIsAcceptedHoweverLongItsNameSavesAgainInAFormThatIsRead)
{
    rig.set ({ { "master_pan", 0.25f }, { "lowband_fxslot2", overDrive } });
    // The same form that a saved blob has, so its length can be reckoned with below.
    const auto text =
        processor.createStateXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    const juce::String usualName ("presetName=\"Preset\"");
    ASSERT_TRUE (text.contains (usualName));

    for (const auto& [what, character] : growingCharacters)
    {
        SCOPED_TRACE (what);
        const auto one = juce::String::charToString (character);
        // The room is the limit less the present text, plus the name attribute that is taken out,
        // less the 13 characters of an empty one.
        const auto room = XmlStorage::largestDocumentBytes - (int) text.getNumBytesAsUTF8()
                          + (int) usualName.getNumBytesAsUTF8() - (int) juce::String ("presetName=''").length();
        // The division rounds down, so the text may fall up to three bytes short of the limit but
        // cannot exceed it.
        const auto name = juce::String::repeatedString (one, room / (int) one.getNumBytesAsUTF8());
        // Single quotes enclose the name so that quotation marks can stand in it unescaped, one
        // byte each.
        const auto largest = text.replace (usualName, "presetName='" + name + "'");
        ASSERT_LE (largest.getNumBytesAsUTF8(), (size_t) XmlStorage::largestDocumentBytes);

        const auto expectCut = [&]
        {
            EXPECT_TRUE (
                sameName (processor.getPresetName(), name.substring (0, PluginSettingState::longestPresetName)));
            EXPECT_EQ (rig.get ("master_pan"), 0.25f);
            expectComesBackAsStateAndAsPreset (rig);
        };

        // Puts back a short name, so a load that was refused would not pass for one that cut the
        // name.
        processor.setPresetName ("Preset");
        rig.load (blobOf (largest));
        expectCut();

        processor.setPresetName ("Preset");
        const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("b.vnpreset");
        // Written as UTF-8 without a byte-order mark and with line ends untouched, so the file is
        // exactly as long as the text.
        ASSERT_TRUE (file.replaceWithText (largest, false, false, nullptr));
        const auto preset = XmlStorage::readFile (file);
        ASSERT_NE (preset, nullptr);
        processor.applyStateXml (preset.get());
        expectCut();
    }
}

TEST_F (State, LoadsInTimeThatGrowsWithItsSizeWhateverItsNames)
{
    EXPECT_TRUE (LoadTime::growsLinearly ([this] (const juce::MemoryBlock& state)
                                          { return processor.restoreState (state.getData(), (int) state.getSize()); }));
}

TEST (StateLoad, ThatRunsOutOfMemoryPartWayChangesNothing)
{
    const ProcessorRig::Settings settings { { "master_pan", 0.75f }, { "lowband_fxslot1", overDrive } };
    ProcessorRig source ({ { "master_pan", 0.25f }, { "midband_fxslot2", overDrive }, { "lowband_width", 0.3f } });
    source.processor.setPresetName ("Loaded");
    source.processor.switchSnapshot (1);
    const auto target = source.save();

    ProcessorRig loaded (settings);
    const auto before = loaded.save();
    loaded.load (target);
    const auto after = loaded.save();
    // If the two were equal, the comparison in the loop could not tell a finished load from none.
    ASSERT_NE (after, before);

    // Until the load makes no more allocation that can fail.
    int numFailed = 0;

    // n is the number of allocations that succeed before one fails. Steps of three try every third
    // point, to save time.
    for (int n = 0;; n += 3, ++numFailed)
    {
        // Each round needs an untouched rig, built out here so that its own allocations are not
        // the ones made to fail.
        ProcessorRig rig (settings);
        bool threw = false;
        const auto failed = failAllocationAfter (n,
                                                 [&]
                                                 {
                                                     // The exception is caught inside the callback, so it
                                                     // does not pass through failAllocationAfter.
                                                     try
                                                     {
                                                         rig.load (target);
                                                     }
                                                     catch (const std::bad_alloc&)
                                                     {
                                                         threw = true;
                                                     }
                                                 });

        // The load finished before its allocation number n could fail, so larger numbers have
        // nothing more to show.
        if (! failed)
            break;

        const auto state = rig.save();
        // A failure may also be absorbed without a throw, so a complete load is allowed as well as
        // none, but no mixture.
        EXPECT_TRUE (state == before || state == after) << "allocation " << n << " left half a load";

        // A completed load stays busy until its timers have run, so this is asked only of one that
        // threw.
        if (threw)
        {
            EXPECT_FALSE (rig.processor.isStateBusy()) << "allocation " << n << " left the state busy for good";
        }
    }

    // More than 100 failing rounds in steps of three reach at least n = 300, which shows that the
    // loop did not end early for want of failures.
    EXPECT_GT (numFailed, 100);
}

TEST_F (State, IsBusyForAMomentAfterALoadThatIsOneUndoStep)
{
    applyWith ({ { "master_pan", "1" }, { "lowband_input", "1" } });
    EXPECT_TRUE (processor.isStateBusy());

    ASSERT_TRUE (rig.finishTimers());
    EXPECT_FALSE (processor.isStateBusy());

    // One undo takes back both values together and returns to the defaults that the rig began
    // with.
    processor.undo();
    EXPECT_EQ (processor.getParameterValues(), ParamDefinitionTable::get().getDefaultValues());
}
} // namespace

/*
 * Feeds damaged states, presets and settings files to the processor, both built modules and the
 * editor, and checks that they stay sound. Vandal makes a damaged copy of an intact block; the
 * test loops load one copy after another and tell by a marker value whether it was accepted. The
 * counts are checked at the end, so that a run cannot pass by having everything refused. One test
 * builds an extreme trailer by hand instead.
 */
#include "core/state/XmlStorage.h"
#include "tests/editor/EditorRig.h"
#include "tests/plugin/Modules.h"
#include "tests/robustness/Soundness.h"

namespace
{
/** Damages saved data in one to four places, as a failing disk, a text editor or an attacker might. */
class Vandal
{
public:
    // Strikes one to four times, as the count starts at 0 to 3 and runs down through 0. It stops
    // once nothing is left, because a strike needs a byte to aim at.
    juce::MemoryBlock damage (const juce::MemoryBlock& intact)
    {
        bytes.assign (intact.begin(), intact.end());

        for (int i = random.nextInt (4); i >= 0 && ! bytes.empty(); --i)
            strike();

        return { bytes.data(), bytes.size() };
    }

    void damageFile (const juce::File& file, const juce::MemoryBlock& intact)
    {
        const auto damaged = damage (intact);
        ASSERT_TRUE (file.deleteFile() && file.create() && file.appendData (damaged.getData(), damaged.getSize()));
    }

private:
    void strike()
    {
        const auto position = anyPosition();

        // Six of the twelve numbers fall to the default, so half of the strikes go for an
        // attribute's value and the others for raw bytes.
        switch (random.nextInt (12))
        {
            case 0: bytes[position] = (char) random.nextInt (256); break;
            case 1: bytes[position] ^= (char) (1 << random.nextInt (8)); break;
            case 2: bytes.erase (position, below (40)); break;
            case 3: bytes.insert (position, bytes.substr (anyPosition(), below (200))); break;
            case 4: bytes.insert (position, anyOf (markup)); break;
            // Cuts the data off, perhaps down to nothing, or adds up to 39 zero bytes.
            case 5: bytes.resize (random.nextBool() ? position : bytes.size() + below (40)); break;
            default: replaceValueAfter (position); break;
        }
    }

    /** Leaves the XML whole, so that the damage gets past the parser. */
    void replaceValueAfter (size_t position)
    {
        if (const auto opening = bytes.find ("=\"", position); opening != std::string::npos)
        {
            // A short value is padded below: 2 in place of 0.53 gets three spaces, so the length
            // at the front still fits. A longer one makes the text grow. Without a closing quote
            // the length is huge, and everything up to the end is replaced.
            const auto start = opening + 2, length = bytes.find ('"', start) - start;
            auto value = anyOf (values);

            // A host's state gives its length at the front.
            if (length < 40)
                value.resize (std::max (value.size(), length), ' ');

            bytes.replace (start, length, value);
        }
    }

    /** The headers, the preset name and the slot orders lie near the start, and the VST3 trailer at the end. */
    size_t anyPosition()
    {
        // Needs at least one byte. About half of the offsets are kept within the first 400 bytes,
        // and a quarter are then counted from the end: in 1000 bytes, offset 0 becomes 999.
        const auto offset = below (std::min (bytes.size(), random.nextBool() ? bytes.size() : 400));
        return random.nextInt (4) == 0 ? bytes.size() - 1 - offset : offset;
    }

    size_t below (size_t limit) { return (size_t) random.nextInt ((int) limit); }
    std::string anyOf (const std::vector<std::string>& texts) { return texts[below (texts.size())]; }

    // Among them are 1e39, too large for a float, 1e999, too large for a double, and the limits of
    // a signed 32-bit integer.
    const std::vector<std::string> values { "",      "nan",   "inf",      "-inf",         "-1",           "2",
                                            "0,5",   "1e-45", "1e39",     "1e999",        "1e9999999999", "0",
                                            "11111", "54321", "1234567",  "2147483647",   "-2147483648",  "~",
                                            "../..", "&#0;",  "&#xd800;", "&#xffffffff;", "\xf7\xbf\xbf", "\xc0\x80" };

    const std::vector<std::string> markup {
        "<a>", "</a>", "<1/>",          " 1='' ",    "<!--",     "<![CDATA[",       "<?", "&", "&#x",
        "'",   "\"",   "<!DOCTYPE a [", "<snap_a/>", "\xff\xfe", "\xff\xff\xff\x7f"
    };

    // The fixed seed repeats the same damage in every run, so the number of a failing round is
    // enough to find it again.
    juce::Random random { 1 };
    std::string bytes;
};

struct DamagedInput : testing::Test
{
    /** Gives every parameter, in both snapshots, a value of its own. */
    static void scramble (KestruneAudioProcessor& processor)
    {
        juce::Random random (2);

        // Snapshot A comes last and so stays the current one.
        for (const auto snapshot : { VnParamBase::snapshotB, VnParamBase::snapshotA })
        {
            processor.switchSnapshot (snapshot);

            for (int i = 0; i < numParameters; ++i)
                processor.setParameterValue (i, random.nextInt (4) == 0 ? 0.0f : random.nextFloat());

            // These follow the loop, which may have switched either of them on.
            processor.setParameterValue (ParameterIndex::masterBypass, 0.0f);
            processor.setParameterValue (ParameterIndex::inOutLock, 0.0f);
        }
    }

    /** A run in which every input is refused, or none, has not tried what it set out to. */
    static void expectSomeButNotAll (int numAccepted, int numTried)
    {
        // Of 200 inputs, more than 20 must be accepted and at least one refused.
        EXPECT_GT (numAccepted, numTried / 10);
        EXPECT_LT (numAccepted, numTried);
    }

    static juce::MemoryBlock contentsOf (const juce::File& file)
    {
        juce::MemoryBlock contents;
        EXPECT_TRUE (file.loadFileAsData (contents));
        return contents;
    }

    Vandal vandal;
};

TEST_F (DamagedInput, HostStatesLeaveASoundInstanceWhoseOwnStateComesBackExactly)
{
    constexpr int numStates = 200;
    ProcessorRig rig, other;
    scramble (rig.processor);
    const auto intact = rig.save();
    int numAccepted = 0;

    for (int i = 0; i < numStates; ++i)
    {
        SCOPED_TRACE (i);
        // An accepted state brings a preset name of its own, so this one still standing means a
        // refusal.
        rig.processor.setPresetName ("refused");
        rig.load (vandal.damage (intact));
        ASSERT_TRUE (isSound (rig));

        if (rig.processor.getPresetName() == "refused")
            continue;

        ++numAccepted;
        // This instance serves every round, and an earlier damaged state may have left its lock
        // on.
        other.set ({ { "inout_lock", 0.0f } });
        other.load (rig.save());
        ASSERT_TRUE (other.save() == rig.save());

        // The index is 0 or 1, so this turns to the other snapshot, which the damage may have
        // reached as well.
        rig.processor.switchSnapshot (1 - rig.processor.getSnapshotIndex());
        ASSERT_TRUE (isSound (rig));
    }

    expectSomeButNotAll (numAccepted, numStates);
}

TEST_F (DamagedInput, WrappedStatesLeaveBothModulesSound)
{
    constexpr int numStates = 300;

    for (const auto& module : { vst2Module, vst3Module })
    {
        const auto plugin = loadAndPrepare (module);
        const auto intact = plugin->getState();
        int numAccepted = 0;

        for (int i = 0; i < numStates; ++i)
        {
            SCOPED_TRACE (module.getFileName() + " " + juce::String (i));
            // The intact state holds another value here, so a change shows that the state was
            // taken.
            plugin->setParameter (0, 0.125f);
            plugin->setState (vandal.damage (intact));
            numAccepted += plugin->getParameter (0) != 0.125f ? 1 : 0;

            // A NaN fails this too, since no comparison with it holds.
            for (int index = 0; index < numParameters; ++index)
                ASSERT_TRUE (juce::isPositiveAndNotGreaterThan (plugin->getParameter (index), 1.0f)) << index;

            ASSERT_TRUE (isFinite (play (*plugin, noise (hostBlockSize))));
        }

        expectSomeButNotAll (numAccepted, numStates);
    }
}

TEST_F (DamagedInput, AHostileTreeInTheVst3TrailerDoesNotKeepTheStateFromLoading)
{
    // Each is a tree "a" in JUCE's binary form: no properties, one child, and so on down.
    juce::MemoryOutputStream trailer;

    // Five bytes a tree: the name with its zero, 0 for no properties, then a child count of one
    // byte with the value 1. That makes 1,000,000 bytes, nested so deep that a reader calling
    // itself for each child could run out of stack.
    for (int depth = 0; depth < 200000; ++depth)
        trailer.write ("a\0\0\1\1", 5);

    // The length stands behind the data it counts, because the block is found from the end of the
    // state.
    trailer.writeInt64 ((juce::int64) trailer.getDataSize());
    trailer << "JUCEPrivateData";

    const auto plugin = loadAndPrepare (vst3Module);
    auto state = plugin->getState();
    state.removeSection (0, 176); // the two headers, which hold the old length
    state.append (trailer.getData(), trailer.getDataSize());

    plugin->setParameter (0, 0.125f);
    plugin->setState (state);
    EXPECT_EQ (plugin->getParameter (0), 0.5f);
}

TEST_F (DamagedInput, PresetsLeaveASoundInstanceAndAnEditorThatPaints)
{
    constexpr int numPresets = 40;
    EditorRig rig;
    scramble (rig.processor);

    const auto file = rig.processor.getPresetLocation().getChildFile ("Damaged.vnpreset");
    ASSERT_TRUE (XmlStorage::writeFile (*rig.processor.createStateXml(), file));
    const auto intact = contentsOf (file);
    int numAccepted = 0;

    for (int i = 0; i < numPresets; ++i)
    {
        SCOPED_TRACE (i);
        vandal.damageFile (file, intact);
        // Cleared so that the file is current afterwards only if the click loaded it.
        rig.processor.setCurrentPresetFile ({});
        rig.click ("preset_right");
        deliverPendingMessages();
        deliverPendingMessages();
        numAccepted += rig.processor.getCurrentPresetFile() == file ? 1 : 0;

        ASSERT_TRUE (isSound (rig));
        // The picture is thrown away, as only the painting is being tried.
        rig.editor->createComponentSnapshot (find (*rig.editor, "preset").getBounds());

        // Spares the wait that the editor keeps between two loads.
        static_cast<juce::MultiTimer&> (*rig.editor).timerCallback (rig.editor->presetGateTimer);
    }

    expectSomeButNotAll (numAccepted, numPresets);
}

TEST_F (DamagedInput, SettingsFilesLeaveAnEditorThatOpensWithinItsLimits)
{
    constexpr int numFiles = 30;
    EditorRig rig;
    rig.processor.setWindowSize (1179, 737);

    const juce::File file ("~/.config/Vornkel/Kestrune.settings");
    const auto intact = contentsOf (file);
    int numAccepted = 0;

    for (int i = 0; i < numFiles; ++i)
    {
        SCOPED_TRACE (i);
        rig.close();
        // The intact file was read after the width was set to 1179, so a width other than 1000
        // shows that the damaged file was taken.
        rig.processor.setWindowSize (1000, 625);
        vandal.damageFile (file, intact);
        rig.processor.loadSettings();
        numAccepted += rig.processor.getWindowWidth() != 1000 ? 1 : 0;

        rig.open();
        // The limits are four tenths of 1179, rounded down, and eight times 1179. The height keeps
        // the ratio of 1179 to 737, so a width of 1000 goes with about 625.
        EXPECT_GE (rig.editor->getWidth(), 471);
        EXPECT_LE (rig.editor->getWidth(), 9432);
        EXPECT_NEAR (rig.editor->getHeight(), rig.editor->getWidth() * 737.0 / 1179.0, 1.0);
        rig.processor.getPresetLocation();
    }

    EXPECT_TRUE (isSound (rig));
    expectSomeButNotAll (numAccepted, numFiles);
}
} // namespace

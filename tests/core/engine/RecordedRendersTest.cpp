#include "core/KestruneAudioProcessor.h"
#include "core/parameters/ParameterIndex.h"
#include "tests/support/Signals.h"
#include "tests/support/TempoPlayHead.h"

#include <gtest/gtest.h>

/*  Every effect, in a band slot and in the master slot, played through the same script at four rates. The script
    changes the type away and back and the rate, and ends on the longest delays that the controls and a slow tempo
    reach. The sound of each part is kept as a checksum in RecordedRenders.txt, so that a change to how the effects
    are built and fed can be shown to leave every sample as it was.

    To record them anew, which is only right where a change is meant to be heard, run this test with
    KESTRUNE_RECORD_RENDERS set to the file to write.
*/

namespace
{
constexpr std::array sampleRates { 44100.0, 48000.0, 96000.0, 192000.0 };
constexpr std::array<const char*, 4> parts { "first", "away", "back", "longest" };
constexpr int blockSize = 256;

/** FNV-1a over the bits of every sample, left channel first. */
std::uint64_t checksum (const StereoSignal& signal)
{
    auto hash = 0xcbf29ce484222325ull;

    for (const auto* channel : { &signal.left, &signal.right })
    {
        for (const auto sample : *channel)
        {
            std::uint32_t bits;
            std::memcpy (&bits, &sample, sizeof (bits));

            for (int byte = 0; byte < 4; ++byte)
                hash = (hash ^ ((bits >> (8 * byte)) & 0xffu)) * 0x100000001b3ull;
        }
    }

    return hash;
}

struct Script
{
    Script (int effectType, SlotAddress where) : type (effectType), slot (where) {}

    /** Names one recorded part: "pingPong master 96000 back". */
    juce::String name (double rate, const char* part) const
    {
        return effectList[(size_t) type].name + juce::String (slot.isMaster() ? " master " : " band ")
               + juce::String ((int) rate) + " " + part;
    }

    /** The checksums of the parts at each rate, in order. */
    std::vector<std::pair<juce::String, std::uint64_t>> play()
    {
        std::vector<std::pair<juce::String, std::uint64_t>> sums;
        processor.setPlayHead (&playHead);

        // Another delay to switch to, which writes into what this one left.
        const auto other = type == EffectType::pingPong ? EffectType::multiTapDelay : EffectType::pingPong;

        for (const auto rate : sampleRates)
        {
            processor.prepareToPlay (rate, blockSize);
            const auto samples = [rate] (double seconds) { return juce::roundToInt (seconds * rate); };
            const auto burst = [&] (int seed)
            {
                auto signal = noise (samples (0.2), 0.5f, seed);
                signal.resize ((size_t) samples (0.45));
                return StereoSignal { signal, noise ((int) signal.size(), 0.1f, seed + 1) };
            };

            playHead.bpm = 120.0;
            choose (type, controlsFor (type, 0.0f));
            sums.emplace_back (name (rate, parts[0]), checksum (render (burst (1))));

            choose (other, controlsFor (other, 0.0f));
            sums.emplace_back (name (rate, parts[1]), checksum (render (burst (3))));

            choose (type, controlsFor (type, 0.0f));
            const auto back = checksum (render (burst (5)));

            // Random Pan draws its places from a seed of the clock, and its mix begins at its reset value.
            if (type != EffectType::randomPan)
                sums.emplace_back (name (rate, parts[2]), back);

            // Long enough for the echoes of the longest lines to come back.
            playHead.bpm = 30.0;
            choose (type, controlsFor (type, 1.0f));
            auto longest = burst (7);
            longest.left.resize ((size_t) samples (hasLongLines() ? 10.0 : 1.2));
            longest.right.resize (longest.left.size());
            sums.emplace_back (name (rate, parts[3]), checksum (render (longest)));
        }

        return sums;
    }

    bool hasLongLines() const { return effectList[(size_t) type].kind == EffectListEntry::Kind::delay; }

    /** Knobs and buttons drawn for the type, or all at `extreme` when that is above 0. */
    static std::array<float, EffectControls::numControls> controlsFor (int type, float extreme)
    {
        juce::Random random (type + 1);
        std::array<float, EffectControls::numControls> controls;

        for (int control = 0; control < EffectControls::numControls; ++control)
        {
            const auto drawn = control < EffectControls::numKnobs ? random.nextFloat() : (float) random.nextBool();
            controls[(size_t) control] = extreme > 0.0f ? extreme : drawn;
        }

        // Random Pan draws its places from a seed of the clock, so only its dry sound is the same every time.
        if (type == EffectType::randomPan)
            controls[4] = 0.0f;

        return controls;
    }

    /** Sets the type and then every control, each as a change, since only a change reaches the new effect. */
    void choose (int newType, const std::array<float, EffectControls::numControls>& controls)
    {
        set (slot.typeIndex(), (float) newType / (float) EffectType::highestValue);

        for (int control = 0; control < EffectControls::numControls; ++control)
        {
            const auto value = controls[(size_t) control];
            set (slot.controlIndex (control), value > 0.5f ? 0.0f : 1.0f);
            set (slot.controlIndex (control), value);
        }
    }

    void set (int index, float value) { processor.getParameters()[index]->setValueNotifyingHost (value); }

    StereoSignal render (const StereoSignal& input)
    {
        return renderInBlocks (input, blockSize, [this] (auto& block) { processor.processBlock (block, midi); });
    }

    const int type;
    const SlotAddress slot;
    KestruneAudioProcessor processor;
    TempoPlayHead playHead;
    juce::MidiBuffer midi;
};

const juce::File recordedFile (KESTRUNE_TESTS_FOLDER "/core/engine/RecordedRenders.txt");

std::map<juce::String, juce::String> readRecorded()
{
    std::map<juce::String, juce::String> recorded;
    juce::StringArray lines;
    lines.addLines (recordedFile.loadFileAsString());

    for (const auto& line : lines)
        if (line.isNotEmpty())
            recorded[line.upToLastOccurrenceOf (" ", false, false)] = line.fromLastOccurrenceOf (" ", false, false);

    return recorded;
}

struct RecordedRenders : testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P (, RecordedRenders, testing::Range (0, (int) EffectType::count),
                          [] (const auto& test)
                          {
                              return juce::String (effectList[(size_t) test.param].name)
                                  .retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
                                  .toStdString();
                          });

TEST_P (RecordedRenders, SoundAsRecorded)
{
    const auto recorded = readRecorded();
    juce::String lines;

    for (const auto slot : { SlotAddress { 1, 2 }, SlotAddress::master() })
    {
        for (const auto& [name, sum] : Script { GetParam(), slot }.play())
        {
            const auto text = juce::String::toHexString ((juce::int64) sum);
            lines << name << " " << text << "\n";
            const auto found = recorded.find (name);
            EXPECT_TRUE (found != recorded.end() && found->second == text) << name;
        }
    }

    if (const auto* path = std::getenv ("KESTRUNE_RECORD_RENDERS"))
        juce::File (path).appendText (lines, false, false, "\n");
}
} // namespace

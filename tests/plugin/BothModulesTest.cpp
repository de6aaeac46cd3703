/*
 * Runs the same checks on the VST2 and the VST3 module, reaching the plug-in only through
 * HostedPlugin as a host would. Each BothModules test gets a freshly loaded and prepared instance,
 * sets parameters or state on it, plays signals through it and judges the output. EverySlot loads
 * the VST3 module alone and goes through the effect types in one of 16 slots per test. Within a
 * test the instance keeps its sound and settings from one play() to the next, so the order of
 * steps matters.
 */
#include "tests/plugin/Modules.h"
#include "tests/plugin/PublishedParameters.h"
#include "tests/support/MessagePump.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/SlotSetting.h"

namespace
{
struct BothModules : testing::TestWithParam<bool>
{
    // Must stay declared before the plugin, whose initializer reads it.
    const juce::File module = GetParam() ? vst3Module : vst2Module;
    const std::unique_ptr<HostedPlugin> plugin = loadAndPrepare (module);

    // Plays half a second and measures only the last quarter, after filters and gain changes have
    // settled. The input's amplitude is 0.1, so a measured 0.1 gives 0 dB and about 1.585 gives 24
    // dB.
    double gainDecibelsAt (double hz)
    {
        const auto output = play (*plugin, sine (hz, hostRate, samplesIn (0.5), 0.1f));
        return decibels (partialAmplitude (tail (output.left, samplesIn (0.25)), hz, hostRate) / 0.1);
    }
};

INSTANTIATE_TEST_SUITE_P (, BothModules, testing::Bool(),
                          [] (const auto& test) { return test.param ? "Vst3" : "Vst2"; });

TEST_P (BothModules, ListTheParametersInOrderWithTheirDefaults)
{
    int index = 0;

    for (const auto& expected : getPublishedParameters())
    {
        EXPECT_EQ (plugin->getParameterName (index), expected.name);
        EXPECT_EQ (plugin->getParameter (index++), expected.defaultValue) << expected.id;
    }

    // Three bands of 63, 18 for the master effect and equalizer, and 9 at the end.
    EXPECT_EQ (index, 216);
}

TEST_P (BothModules, PassAudioThroughTheBandsAndFollowAutomation)
{
    EXPECT_NEAR (gainDecibelsAt (30.0), 0.0, 0.3);

    // Full scale is 24 dB above the default of 0.5. Only the low band is raised, so 15 kHz must
    // stay at 0 dB.
    plugin->setParameter (ParameterIndex::ofBand (0, BandControl::output), 1.0f);
    EXPECT_NEAR (gainDecibelsAt (30.0), 24.0, 0.3);
    EXPECT_NEAR (gainDecibelsAt (15000.0), 0.0, 0.3);
}

TEST_P (BothModules, LeaveTheAudioUntouchedWhileTheHostBypassesThem)
{
    // The channels differ, so swapping or mixing them would show too.
    const StereoSignal input { noise (2048, 0.25f, 1), noise (2048, 0.25f, 2) };

    plugin->setBypassed (true);
    EXPECT_TRUE (play (*plugin, input) == input);

    plugin->setBypassed (false);
    // Even the default settings change some samples, which proves that the equality above came
    // from the bypass.
    EXPECT_FALSE (play (*plugin, input) == input);
}

TEST_P (BothModules, GiveBackExactlyWhatWasSavedInEitherModule)
{
    juce::Random random (1);

    // Stops before the lock, the last parameter, which keeps its default but is still compared
    // below.
    for (int index = 0; index < ParameterIndex::inOutLock; ++index)
        plugin->setParameter (index, random.nextFloat());

    const auto saved = plugin->getState();
    const auto sameFormat = HostedPlugin::load (module);
    sameFormat->setState (saved);
    EXPECT_TRUE (sameFormat->getState() == saved);

    // For the VST2 run this loads a VST2 state into the VST3 module, as when a project moves to
    // the newer format.
    const auto successor = HostedPlugin::load (vst3Module);
    successor->setState (saved);

    for (auto* restored : { sameFormat.get(), successor.get() })
        for (int index = 0; index < numParameters; ++index)
            EXPECT_FLOAT_EQ (restored->getParameter (index), plugin->getParameter (index)) << index;
}

TEST_P (BothModules, IgnoreAStateThatBreaksOff)
{
    const auto saved = plugin->getState();
    // Differs from the 0.5 in the saved state, so a broken state that is applied even in part
    // shows up here.
    plugin->setParameter (0, 0.25f);

    // Reads up to 599 bytes of the saved state, which must therefore be longer than that.
    for (size_t length = 1; length < 600; ++length)
    {
        plugin->setState ({ saved.getData(), length });
        ASSERT_EQ (plugin->getParameter (0), 0.25f) << "after " << length << " bytes";
    }
}

TEST_P (BothModules, TimeTheFiveDelaysByTheHostsTempo)
{
    struct Case
    {
        int type;
        std::array<float, EffectControls::numControls> controls; // synced to an eighth note, without feedback
        int eighthsUntilEcho;
    };

    const Case cases[] {
        { EffectType::delay, { 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f }, 1 },
        { EffectType::envDelay, { 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f }, 1 },
        { EffectType::pingPong, { 0.5f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f }, 1 },
        { EffectType::multiTapDelay, { 0.5f, 0.3f, 0.0f, 0.0f, 1.0f, 1.0f }, 1 },
        { EffectType::reverseDelay, { 0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f }, 2 }, // one to reverse, one to delay
    };

    auto blip = sine (1000.0, hostRate, samplesIn (0.005));
    // The added samples are silent and leave room for the latest echo, 0.6 s after the blip at 100
    // BPM.
    blip.resize ((size_t) samplesIn (0.8));
    // Parts the dry blip from its echo: the blip lasts 5 ms and the earliest echo comes after 0.2
    // s.
    const auto dryEnd = samplesIn (0.05);

    for (const auto slot : { SlotAddress { 1, 3 }, SlotAddress::master() })
    {
        for (const auto& [type, controls, eighthsUntilEcho] : cases)
        {
            SlotSetting { slot, type, controls }.applyTo (*plugin);

            for (const auto bpm : { 100.0, 150.0 })
            {
                plugin->bpm = bpm;
                // Also lets the echoes of the previous case die away before the blip.
                play (*plugin, silence (samplesIn (3.0))); // the delay time glides

                const auto output = play (*plugin, blip).left;
                const auto echo = dryEnd + peakIndex (tail (output, (int) output.size() - dryEnd));

                // An eighth note lasts 30 / bpm seconds: 0.3 s at 100 BPM and 0.2 s at 150. The
                // reverse delay takes two, so 0.6 s and 0.4 s.
                EXPECT_NEAR ((echo - peakIndex (slice (output, 0, dryEnd))) / hostRate, eighthsUntilEcho * 30.0 / bpm,
                             0.012)
                    << "type " << type << " in band " << slot.band << " at " << bpm << " BPM";
            }
        }

        // Otherwise this slot's delay would add its echoes to those of the next slot.
        SlotSetting { slot, EffectType::none, {} }.applyTo (*plugin);
    }
}

TEST_P (BothModules, OpenAndCloseTheEditorAgainAndAgain)
{
    ASSERT_FALSE (juce::Desktop::getInstance().isHeadless()) << "this test needs a display; try xvfb-run";

    for (int round = 0; round < 3; ++round)
    {
        // Closes at the end of each round, so the next round opens a new editor on the same
        // instance.
        const EditorWindow window (*plugin);
        play (*plugin, noise (samplesIn (0.1)));
        plugin->idle();
        deliverPendingMessages();

        EXPECT_EQ (window.getWidth(), 943);
        EXPECT_EQ (window.getHeight(), 589);
    }
}

struct EverySlot : testing::TestWithParam<size_t>
{
};

// Five slots in each of three bands, and the master slot.
INSTANTIATE_TEST_SUITE_P (, EverySlot, testing::Range<size_t> (0, 16));

TEST_P (EverySlot, GivesEachEffectASoundOfItsOwnAndTheSpareTypesNone)
{
    const auto plugin = loadAndPrepare (vst3Module);
    const auto input = noise (samplesIn (0.4));
    std::vector<Signal> sounds;

    for (int type = 0; type <= EffectType::highestValue; ++type)
    {
        SlotSetting { SlotAddress::all[GetParam()], type, { 0.2f, 0.6f, 0.4f, 0.6f, 0.7f } }.applyTo (*plugin);
        // The 0.3 s before this tail let the previous type's sound fade, since all types share one
        // instance.
        const auto sound = tail (play (*plugin, input).left, samplesIn (0.1));

        // Spare types must sound like no effect at all. They are not added to the sounds, so that
        // sounds[i] stays the sound of type i.
        if (type >= EffectType::count)
        {
            EXPECT_LT (largestDifference (sound, sounds[EffectType::none]), 1.0e-4f) << "type " << type;
            continue;
        }

        EXPECT_LT (peak (sound), 20.0f) << "type " << type;

        for (size_t other = 0; other < sounds.size(); ++other)
            EXPECT_GT (largestDifference (sound, sounds[other]), 1.0e-3f) << "types " << type << " and " << other;

        sounds.push_back (sound);
    }
}
} // namespace

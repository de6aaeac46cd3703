#include "tests/editor/EditorRig.h"
#include "tests/robustness/Soundness.h"

#include <future>

namespace
{
using namespace std::chrono_literals;

template <typename Container>
auto& anyOf (Container& container, juce::Random& random)
{
    return container[(size_t) random.nextInt ((int) std::size (container))];
}

/** Half of the values are an end of the range or beyond it. Switches are off only at 0. */
void automate (EditorRig& rig, juce::Random& random)
{
    const auto index = random.nextInt (numParameters);
    const std::array extremes { 0.0f, 0.0f, 0.0f, 1.0f, -1.0f, 1.0e30f };
    const auto value = random.nextBool() ? random.nextFloat() : anyOf (extremes, random);

    // With the whole plug-in bypassed there would be nothing to stress.
    if (index != ParameterIndex::masterBypass || value <= 0.0f || random.nextInt (8) == 0)
        rig.processor.getParameters()[index]->setValueNotifyingHost (value);
}

void playBlock (EditorRig& rig, juce::Random& random)
{
    const std::array blockSizes { 0, 1, 2, 17, 64, 64, 219, 221, 512, 1500 };
    const std::array levels { 0.0f, 1.0e-30f, 0.25f, 0.25f, 1.0f, 30.0f };
    const std::array tempos { 120.0, 120.0, 93.7, 0.0, -1.0, 1.0e-9, 1.0e9, std::nan ("") };

    juce::AudioBuffer<float> block (2, anyOf (blockSizes, random));
    juce::MidiBuffer midi;

    for (const auto channel : { 0, 1 })
    {
        const auto input = noise (block.getNumSamples(), anyOf (levels, random), random.nextInt());
        std::copy (input.begin(), input.end(), block.getWritePointer (channel));
    }

    // JUCE's wrappers hold this lock around a block.
    const juce::ScopedLock scopedLock (rig.processor.getCallbackLock());
    rig.playHead.bpm = anyOf (tempos, random);

    for (int i = random.nextInt (4); i > 0; --i)
        automate (rig, random);

    rig.processor.processBlock (block, midi);

    for (const auto channel : { 0, 1 })
    {
        const auto* samples = block.getReadPointer (channel);
        ASSERT_TRUE (std::isfinite (peak ({ samples, samples + block.getNumSamples() })));
    }
}

void changeTypesAndOrders (EditorRig& rig, juce::Random& random)
{
    const auto slot = anyOf (SlotAddress::all, random);
    rig.processor.setEffectType (slot, random.nextInt (EffectType::highestValue + 1));
    rig.processor.setParameterValue (slot.onOffIndex(), 1.0f);

    for (int i = 0; i < 8; ++i)
        automate (rig, random);

    auto slots = SlotOrder::decode (SlotOrder::natural);

    for (auto& position : slots)
        std::swap (position, anyOf (slots, random));

    rig.processor.setSlotOrder (random.nextInt (numBands), SlotOrder::encode (slots));
}

/** Loads what this thread saved last, from either instance. */
void saveAndLoad (EditorRig& rig, juce::Random&)
{
    thread_local juce::MemoryBlock saved;
    rig.load (std::exchange (saved, rig.save()));
}

void prepareAgain (EditorRig& rig, juce::Random& random)
{
    const std::array rates { 8000.0, 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0, 0.0 };

    const juce::ScopedLock betweenBlocks (rig.processor.getCallbackLock());
    rig.processor.releaseResources();
    rig.processor.prepareToPlay (anyOf (rates, random), 1 << random.nextInt (11));
}

void useEditor (EditorRig& rig, juce::Random& random)
{
    if (rig.editor == nullptr)
        return rig.open();

    auto& processor = rig.processor;

    switch (random.nextInt (8))
    {
        case 0: rig.click ("undo"); break;
        case 1: rig.click ("redo"); break;
        case 2: rig.click ("snapshot_copypaste"); break;

        // The button would mostly be ignored, with loads coming so often.
        case 3: processor.switchSnapshot (1 - processor.getSnapshotIndex()); break;

        case 4: rig.editor->createComponentSnapshot (rig.editor->getLocalBounds(), true, 0.25f); break;

        case 5: rig.click ("menu"); [[fallthrough]];
        default: rig.close(); break;
    }
}

struct Activity
{
    void (*takeTurn) (EditorRig&, juce::Random&);
    int turnsPerRound, pauseMs;
};

constexpr Activity hostActivities[] { { playBlock, 60, 0 },
                                      { changeTypesAndOrders, 12, 2 },
                                      { saveAndLoad, 2, 5 },
                                      { saveAndLoad, 2, 15 },
                                      { prepareAgain, 1, 10 } };

/*  What each thread does follows from its seed; how the threads interleave differs from run to run. The work comes in
    rounds, since on a slow machine endless changes would keep the message thread from ever emptying its queue.
*/
TEST (Stress, TwoInstancesSurviveEverythingAtOnce)
{
    constexpr int numRounds = 40;
    std::array<EditorRig, 2> rigs;
    juce::Random seeds (1);

    const auto run = [&rigs] (const Activity& activity, juce::int64 seed)
    {
        juce::Random random (seed);

        for (int turn = 0; turn < activity.turnsPerRound; ++turn)
        {
            juce::Thread::sleep (activity.pauseMs);
            activity.takeTurn (anyOf (rigs, random), random);
        }
    };

    for (int round = 0; round < numRounds && ! HasFailure(); ++round)
    {
        std::vector<std::future<void>> threads;

        for (const auto& activity : hostActivities)
            threads.push_back (std::async (std::launch::async, run, activity, seeds.nextInt64()));

        run ({ useEditor, 2, 0 }, seeds.nextInt64());
        deliverPendingMessages();

        for (auto& thread : threads)
            ASSERT_TRUE (pumpUntil ([&] { return thread.wait_for (0s) == std::future_status::ready; }, 120000));
    }

    EXPECT_TRUE (isSound (rigs[0]));
    EXPECT_TRUE (isSound (rigs[1]));

    // After all that, a state that a host's thread loads behind an open editor still comes back as it was.
    auto& target = rigs[1];
    const auto state = rigs[0].save();

    if (target.editor == nullptr)
        target.open();

    target.set ({ { "inout_lock", 0.0f } });
    std::thread ([&] { target.load (state); }).join();
    target.rest();
    EXPECT_TRUE (target.save() == state);

    // The instances end with timers running and notifications on their way.
    for (auto& rig : rigs)
        rig.load (state);
}
} // namespace

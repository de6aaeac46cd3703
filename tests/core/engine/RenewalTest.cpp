#include "core/engine/FailedCalls.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

#include <thread>

/*  After a call that failed, an instance makes its engine anew at its next preparation. Other threads may change the
    settings meanwhile; each change must reach the engine that plays afterwards, so that the instance sounds exactly
    like a new one given the settings that it ends with.
*/

namespace
{
using Point = KestruneAudioProcessor::RenewalPoint;

constexpr double rate = 48000.0;
constexpr int blockSize = 256;
constexpr std::array allPoints { Point::start, Point::replayed, Point::replaced };

/** The mid band, whose order is audible: a drive before a ring modulator sounds unlike one after it, and a delay's
    time is heard.
*/
constexpr int band = 1;
constexpr SlotAddress drive { band, 0 }, ringMod { band, 1 }, delay { band, 2 };

ProcessorRig::Settings bandInUse()
{
    ProcessorRig::Settings settings {
        { parameterId (drive.typeIndex()), ProcessorRig::typeValue (EffectType::overDrive) },
        { parameterId (ringMod.typeIndex()), ProcessorRig::typeValue (EffectType::ringMod) },
        { parameterId (delay.typeIndex()), ProcessorRig::typeValue (EffectType::delay) }
    };

    // Every knob well up, so that each effect is heard, and then the delay's time.
    for (const auto slot : { drive, ringMod, delay })
        for (int knob = 0; knob < EffectControls::numKnobs; ++knob)
            settings.emplace_back (parameterId (slot.controlIndex (knob)), 0.7f);

    settings.emplace_back (parameterId (delay.controlIndex (0)), 0.2f);
    return settings;
}

const auto delayTime = parameterId (delay.controlIndex (0));

/** Makes a change on a thread of its own, as a host or the editor would, and waits until it is made. */
void onAnotherThread (const std::function<void()>& change)
{
    std::thread (change).join();
}

/** Plays through a renewal during which `atPoint` runs at each point, and compares the sound that follows with a new
    instance's given the settings that the instance ends with.
*/
void expectRenewalToSoundNew (const std::function<void (ProcessorRig&, Point)>& atPoint)
{
    ProcessorRig rig (bandInUse(), rate, blockSize);
    rig.render (noise (rig.samples (0.5), 0.5f, 1));

    rig.processor.whileRenewing = [&] (Point point) { atPoint (rig, point); };
    FailedCalls::note();
    rig.processor.prepareToPlay (rate, blockSize);
    rig.processor.whileRenewing = nullptr;

    auto fresh = ProcessorRig::givenState (rig.save(), rate, blockSize);
    const auto input = noise (rig.samples (1.0), 0.5f, 2);
    EXPECT_EQ (rig.render (input), fresh.render (input));
}

struct Renewal : testing::TestWithParam<Point>
{
};

INSTANTIATE_TEST_SUITE_P (, Renewal, testing::ValuesIn (allPoints),
                          [] (const auto& test)
                          {
                              switch (test.param)
                              {
                                  case Point::start: return "AtItsStart";
                                  case Point::replayed: return "OnceTheNewEngineHasHeardTheSettings";
                                  case Point::replaced: return "OnceTheNewEnginePlays";
                              }

                              return "";
                          });

TEST_P (Renewal, TakesASlotOrderChangedMeanwhile)
{
    expectRenewalToSoundNew (
        [] (ProcessorRig& rig, Point point)
        {
            if (point == GetParam())
                onAnotherThread ([&] { rig.processor.setSlotOrder (band, 32145); });
        });
}

TEST_P (Renewal, TakesAValueChangedMeanwhile)
{
    expectRenewalToSoundNew (
        [] (ProcessorRig& rig, Point point)
        {
            if (point == GetParam())
                onAnotherThread ([&] { rig.set ({ { delayTime, 0.7f } }); });
        });
}

TEST_P (Renewal, TakesAValueChangedMeanwhileAndBackAgainAtEachLaterPoint)
{
    for (const auto back : allPoints)
    {
        if (back < GetParam())
            continue;

        SCOPED_TRACE ("back at point " + std::to_string ((int) back));
        expectRenewalToSoundNew (
            [back] (ProcessorRig& rig, Point point)
            {
                if (point == GetParam())
                    onAnotherThread ([&] { rig.set ({ { delayTime, 0.7f } }); });

                if (point == back)
                    onAnotherThread ([&] { rig.set ({ { delayTime, 0.2f } }); });
            });
    }
}

TEST (FailedRenewal, PassesTheInputThroughExactlyUntilALaterPreparationSucceeds)
{
    const auto input = noise ((int) rate / 4, 0.5f, 3);
    int numFailedRenewals = 0;

    // Failures spread over the renewal's allocations, from its first on, until one comes after it.
    for (int n = 0;; n = n * 2 + 1)
    {
        ProcessorRig rig (bandInUse(), rate, blockSize);
        rig.render (noise (rig.samples (0.5), 0.5f, 1));

        bool replaced = false;
        rig.processor.whileRenewing = [&] (Point point) { replaced |= point == Point::replaced; };
        FailedCalls::note();

        if (! failAllocationAfter (n, [&] { rig.processor.prepareToPlay (rate, blockSize); }) || replaced)
            break;

        ++numFailedRenewals;
        ASSERT_EQ (rig.render (input), StereoSignal (input)) << "allocation " << n;

        rig.processor.prepareToPlay (rate, blockSize);
        ASSERT_TRUE (replaced) << "the next preparation makes the engine anew";
        auto fresh = ProcessorRig::givenState (rig.save(), rate, blockSize);
        ASSERT_EQ (rig.render (input), fresh.render (input)) << "allocation " << n;
    }

    EXPECT_GT (numFailedRenewals, 0);
}
} // namespace

/*  The processor's state as one XML element, which both the host's projects and the preset files carry. */

#include "core/KestruneAudioProcessor.h"
#include "core/state/ParameterAttributes.h"
#include "core/state/XmlStorage.h"
#include "effects/EffectList.h"

namespace
{
constexpr auto versionAttribute = "pluginVersion";
constexpr auto presetNameAttribute = "presetName";
constexpr auto snapshotIndexAttribute = "snapshot_index";

constexpr int resendAfterLoadMs = 80;
constexpr int busyAfterLoadMs = 300;

juce::String slotOrderAttribute (int band)
{
    return bandWord (band) + "_slotorder";
}

/** The version that wrote a state, padded to four digits: 1.1.5 wrote "115", which counts as 1150. */
int readVersion (const juce::XmlElement& state)
{
    const auto& text = state.getStringAttribute (versionAttribute);
    auto version = text.getIntValue();

    // Scales by ten until there are four digits: "12" goes through 120 to 1200, while "1000"
    // stays. The test for a positive number keeps a text that overflows to 0 or below from looping
    // on.
    while (text.startsWithChar ('1') && version > 0 && version < 1000)
        version *= 10;

    return version;
}

/** Up to version 1.0.5 OverDrive had no Vol knob, and the 0 saved in its place would now mean silence. */
void convertOldOverDrives (ParameterValues& values)
{
    static_assert (EffectType::overDrive == 17, "the bounds below lie around 17 / 28");
    constexpr int volumeKnob = 4;

    for (const auto slot : SlotAddress::all)
    {
        const auto type = values[(size_t) slot.typeIndex()];
        auto& volume = values[(size_t) slot.controlIndex (volumeKnob)];

        // An effect type is stored as a fraction, and 17 / 28 is about 0.60714, which lies between
        // the bounds, so rounding in the saved text does no harm. Volumes other than 0 are left
        // alone.
        if (type > 0.6071f && type < 0.6072f && volume == 0.0f)
            volume = 1.0f;
    }
}

bool isProtectedByInOutLock (int index)
{
    using namespace ParameterIndex;
    // inOutLock is in the list itself, so a loaded state cannot release the lock that protects the
    // others.
    constexpr std::array protectedIndices {
        masterInput, masterOutput, masterPan, masterLimit, masterBypass, inOutLock
    };
    return std::find (protectedIndices.begin(), protectedIndices.end(), index) != protectedIndices.end();
}
} // namespace

std::unique_ptr<juce::XmlElement> KestruneAudioProcessor::createStateXml()
{
    auto state = std::make_unique<juce::XmlElement> (XmlStorage::rootTag);
    writeStateToXml (*state);
    return state;
}

void KestruneAudioProcessor::writeStateToXml (juce::XmlElement& state)
{
    stateBusy = true;
    state.setAttribute (versionAttribute, juce::String (KESTRUNE_VERSION).removeCharacters ("."));
    state.setAttribute (presetNameAttribute, getPresetName());

    for (int band = 0; band < numBands; ++band)
        state.setAttribute (slotOrderAttribute (band), getSlotOrder (band));

    writeParameterAttributes (getParameterValues(), state);
    state.setAttribute (snapshotIndexAttribute, getSnapshotIndex());
    // restoreSnapshots looks at the first child only, so no other child element may be added
    // before this one.
    writeSnapshots (state);
    stateBusy = false;
}

// An element that is null or has another root tag changes no values; it only raises the busy flag
// and starts the timer.
void KestruneAudioProcessor::applyStateXml (const juce::XmlElement* state)
{
    // A load that an exception cuts short, as where memory runs out, puts back what was there.
    const auto before = XmlStorage::hasRootTag (state) ? createStateXml() : nullptr;

    try
    {
        loadStateXml (state);
    }
    catch (...)
    {
        // If putting the old state back fails as well, that second exception is dropped and the
        // throw below passes on the first.
        try
        {
            loadStateXml (before.get());
        }
        catch (...)
        {
        }

        // loadStateXml raises the flag but does not lower it itself, so it is lowered here before
        // the exception leaves.
        stateBusy = false;
        throw;
    }
}

void KestruneAudioProcessor::loadStateXml (const juce::XmlElement* state)
{
    stateBusy = true;

    if (XmlStorage::hasRootTag (state))
    {
        setPresetName (state->getStringAttribute (presetNameAttribute));
        setSnapshotIndex (state->getIntAttribute (snapshotIndexAttribute));
        restoreSnapshots (*state);

        // A band without a saved order gets the natural one, unlike in a snapshot, where a missing
        // order means leaving the band as it is.
        for (int band = 0; band < numBands; ++band)
            setSlotOrder (band, state->getIntAttribute (slotOrderAttribute (band), SlotOrder::natural));

        loadParameters (*state);
        resendAllSlotValues (resendAfterLoadMs);
    }

    // Started for a rejected element too, because stateBusy was raised before the check.
    startTimer (busyTimer, busyAfterLoadMs);
}

void KestruneAudioProcessor::loadParameters (const juce::XmlElement& state)
{
    constexpr int lastVersionWithoutOverDriveVolume = 1050;
    auto values = readParameterAttributes (state);

    // A state without a version reads as 0 and counts as old. "105" becomes 1050 and is converted,
    // "106" becomes 1060 and is not.
    if (readVersion (state) <= lastVersionWithoutOverDriveVolume)
        convertOldOverDrives (values);

    // Read once before the loop: the loop may restore inOutLock itself, and a lock that arrives
    // with the state must not hold back the indices after it.
    const auto isLocked = isOn (getParameterValue (ParameterIndex::inOutLock));

    for (int i = 0; i < numParameters; ++i)
        if (! (isLocked && isProtectedByInOutLock (i)))
            restoreParameterValue (i, values[(size_t) i]);
}

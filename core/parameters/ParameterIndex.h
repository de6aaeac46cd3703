#pragma once

#include "effects/EffectControls.h"

#include <juce_core/juce_core.h>

/*  Where each parameter stands in the host's list. Projects store these positions, so they never change. */

constexpr int numBands = 3;
constexpr int slotsPerBand = 5;

/** The parameters of a band's strip, in the order in which they open the band's block. */
enum class BandControl
{
    input,
    width,
    pan,
    output,
    limit,
    mute,
    solo,
    bypass
};

namespace ParameterIndex
{
constexpr int numBandControls = 8;
constexpr int parametersPerBand = numBandControls + slotsPerBand * (2 + EffectControls::numControls);

/** Band 0 is low, 1 mid and 2 high. */
constexpr int ofBand (int band, BandControl control) noexcept
{
    return parametersPerBand * band + (int) control;
}

/** The parameters that follow the three bands. */
enum Master
{
    masterFxType = numBands * parametersPerBand,
    masterFxOnOff,
    masterFxFirstControl,
    eqOnOff = masterFxFirstControl + EffectControls::numControls,
    eqLowGain,
    eqLowFreq,
    eqMidGain,
    eqMidFreq,
    eqHighGain,
    eqHighFreq,
    masterInput,
    masterOutput,
    masterWidth,
    masterPan,
    masterLimit,
    masterBypass,
    lowMidFreq,
    midHighFreq,
    inOutLock,
    end
};
} // namespace ParameterIndex

constexpr int numParameters = ParameterIndex::end;

/** The normalised value of every parameter. */
using ParameterValues = std::array<float, numParameters>;

/** "lowband", "midband" or "highband": the first word of a band's parameter and component IDs. */
juce::String bandWord (int band);

/** "Low Band", "Mid Band" or "High Band". */
juce::String bandTitle (int band);

/** One of the sixteen effect slots. */
struct SlotAddress
{
    static constexpr SlotAddress master() noexcept { return { numBands, 0 }; }

    /** The five slots of the low, mid and high band, then the master slot. */
    static const std::array<SlotAddress, numBands * slotsPerBand + 1> all;

    constexpr bool isMaster() const noexcept { return band == numBands; }

    constexpr int typeIndex() const noexcept
    {
        return isMaster() ? ParameterIndex::masterFxType : firstSlotParameter() + slot;
    }

    constexpr int onOffIndex() const noexcept
    {
        return isMaster() ? ParameterIndex::masterFxOnOff : firstSlotParameter() + slotsPerBand + slot;
    }

    /** The parameter of one of the slot's nine EffectControls. */
    constexpr int controlIndex (int control) const noexcept
    {
        return isMaster() ? ParameterIndex::masterFxFirstControl + control
                          : firstSlotParameter() + 2 * slotsPerBand + EffectControls::numControls * slot + control;
    }

    /** "lowband_slot1" to "highband_slot5", or "master_fxslot". */
    juce::String componentId() const;

    int band;
    int slot; // from 0

private:
    constexpr int firstSlotParameter() const noexcept
    {
        return ParameterIndex::parametersPerBand * band + ParameterIndex::numBandControls;
    }
};

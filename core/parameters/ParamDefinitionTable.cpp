/*
 * Builds, once, the table of every parameter's id, name, range and default, with the parameter
 * index as the row number. The constructor defines the bands first, then the master section, and
 * each row passes through define(), which guards its range against NaN. Last comes the map from
 * ids back to indices that indexOf() searches.
 */
#include "core/parameters/ParamDefinitionTable.h"

#include "effects/EffectList.h"

namespace
{
juce::NormalisableRange<float> typeRange()
{
    // Without an interval the range clamps but does not round, so 2.6 stays 2.6 until the slot
    // cuts it to 2.
    return { 0.0f, (float) EffectType::highestValue };
}

/** JUCE's clamping lets a host's NaN through, into the filters and the saved state. In this range it counts as 0. */
juce::NormalisableRange<float> withoutNaN (const juce::NormalisableRange<float>& range)
{
    // The range is captured by value because the function lives on in the table. It does the
    // clamping and rounding itself, so the limits passed in are not needed: in a range from 0 to
    // 1, 1.4 becomes 1 and NaN becomes 0.
    const auto snap = [range] (float, float, float x) { return std::isnan (x) ? 0.0f : range.snapToLegalValue (x); };

    // With null conversion functions JUCE maps linearly between start and end.
    juce::NormalisableRange<float> guarded (range.start, range.end, nullptr, nullptr, snap);
    // This constructor takes no interval, so it is carried over for whoever reads the field.
    guarded.interval = range.interval;
    return guarded;
}
} // namespace

const ParamDefinitionTable& ParamDefinitionTable::get()
{
    // Built on the first call, and by one thread only even if several arrive together. It is const
    // from then on.
    static const ParamDefinitionTable table;
    return table;
}

ParamDefinitionTable::ParamDefinitionTable()
{
    for (int band = 0; band < numBands; ++band)
        defineBand (band);

    defineMasterSection();

    // Has to follow all definitions, as it reads their ids. Ids must be unique: of two equal ones,
    // the map would keep only the higher index.
    for (int index = 0; index < numParameters; ++index)
        indices[getId (index)] = index;
}

int ParamDefinitionTable::indexOf (const juce::String& id) const noexcept
{
    const auto found = indices.find (id);
    // 0 is a valid index, so an unknown id gives -1, which must not be used to look up a row.
    return found != indices.end() ? found->second : -1;
}

void ParamDefinitionTable::define (int index, const juce::String& id, const juce::String& name, float defaultValue,
                                   const juce::NormalisableRange<float>& range)
{
    rows[(size_t) index] = { id, name, withoutNaN (range) };
    defaults[(size_t) index] = defaultValue;
}

void ParamDefinitionTable::defineBand (int band)
{
    const auto prefix = bandWord (band) + "_";
    // Keeps the title's first word. A title without a space is kept whole.
    const auto name = bandTitle (band).upToFirstOccurrenceOf (" ", false, false);

    const auto defineControl = [&] (BandControl control, const juce::String& word, float defaultValue) {
        define (ParameterIndex::ofBand (band, control), prefix + word.toLowerCase(), name + "Band " + word,
                defaultValue);
    };

    defineControl (BandControl::input, "Input", 0.5f);
    defineControl (BandControl::width, "Width", 0.5f);
    defineControl (BandControl::pan, "Pan", 0.5f);
    defineControl (BandControl::output, "Output", 0.5f);
    defineControl (BandControl::limit, "Limit", 0.0f);
    defineControl (BandControl::mute, "Mute", 0.0f);
    defineControl (BandControl::solo, "Solo", 0.0f);
    defineControl (BandControl::bypass, "Bypass", 0.0f);

    // The address itself is the loop counter. Slots count from 0 but ids and names from 1, so slot
    // 0 gets "fxslot1".
    for (SlotAddress address { band, 0 }; address.slot < slotsPerBand; ++address.slot)
    {
        const juce::String number (address.slot + 1);
        define (address.typeIndex(), prefix + "fxslot" + number, name + " FX Type" + number, 0.0f, typeRange());
        define (address.onOffIndex(), prefix + "slotonoff" + number, name + " Slot OnOff" + number, 1.0f);
        defineSlotControls (address, prefix + "fx" + number, name + " FX" + number);
    }
}

void ParamDefinitionTable::defineSlotControls (SlotAddress address, const juce::String& idPrefix,
                                               const juce::String& namePrefix)
{
    for (int control = 0; control < EffectControls::numControls; ++control)
    {
        // Knobs and buttons are each numbered from 1, though their controls share one count:
        // control 0 is "Knob1" and control button1 is "Button1".
        const auto word = control < EffectControls::numKnobs
                              ? "Knob" + juce::String (control + 1)
                              : "Button" + juce::String (control - EffectControls::button1 + 1);

        // The caller's prefix decides on the separator: the master slot gets "masterfx_knob1", a
        // band's first slot an id that ends in "fx1knob1".
        define (address.controlIndex (control), idPrefix + word.toLowerCase(), namePrefix + " " + word, 0.0f);
    }
}

void ParamDefinitionTable::defineMasterSection()
{
    using namespace ParameterIndex;

    define (masterFxType, "masterfx_type", "Master FX Type", 0.0f, typeRange());
    define (masterFxOnOff, "masterfx_onoff", "Master FX ON/OFF", 1.0f);
    // The master slot has the same controls as a band's slot, so one method defines both.
    defineSlotControls (SlotAddress::master(), "masterfx_", "Master FX");

    define (eqOnOff, "mastereq_onoff", "Master EQ ON/OFF", 0.0f);
    define (eqLowGain, "mastereq_lowgain", "Master Low Gain", 0.5f);
    define (eqLowFreq, "mastereq_lowfreq", "Master Low Freq", 0.5f);
    define (eqMidGain, "mastereq_midgain", "Master Mid Gain", 0.5f);
    define (eqMidFreq, "mastereq_midfreq", "Master Mid Freq", 0.5f);
    define (eqHighGain, "mastereq_highgain", "Master High Gain", 0.5f);
    define (eqHighFreq, "mastereq_highfreq", "Master High Freq", 0.5f);

    define (masterInput, "master_input", "Master Input", 0.5f);
    define (masterOutput, "master_output", "Master Output", 0.5f);
    define (masterWidth, "master_width", "dummy", 0.5f); // holds its place in the list; no stage applies it
    define (masterPan, "master_pan", "Master Pan", 0.5f);
    define (masterLimit, "master_limit", "Master Limiter", 0.0f);
    define (masterBypass, "master_bypass", "Master Bypass", 0.0f);

    define (lowMidFreq, "lowmid_freq", "Low/Mid Freq", 0.5f);
    define (midHighFreq, "midhigh_freq", "Mid/High Freq", 0.5f);
    // The interval of 1 leaves only the values 0 and 1, so 0.6 becomes 1.
    define (inOutLock, "inout_lock", "InOut Lock", 0.0f, { 0.0f, 1.0f, 1.0f });
}

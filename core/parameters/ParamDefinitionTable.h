#pragma once

#include "core/parameters/ParameterIndex.h"

#include <unordered_map>

/** The ID, name, range and default of every parameter, by index. It never changes, so any thread may read it. */
class ParamDefinitionTable
{
public:
    static const ParamDefinitionTable& get();

    const juce::String& getId (int index) const noexcept { return rows[(size_t) index].id; }

    /** The index of the parameter with this ID, or -1. Allocates nothing, so the audio thread may ask. */
    int indexOf (const juce::String& id) const noexcept;
    const juce::String& getName (int index) const noexcept { return rows[(size_t) index].name; }
    const juce::String& getLabel (int index) const noexcept { return getName (index); }
    const juce::NormalisableRange<float>& getRange (int index) const noexcept { return rows[(size_t) index].range; }

    /** Every default is the same number in its own range and normalised. */
    float getDefaultValue (int index) const noexcept { return defaults[(size_t) index]; }
    const ParameterValues& getDefaultValues() const noexcept { return defaults; }

private:
    struct Row
    {
        juce::String id, name;
        juce::NormalisableRange<float> range;
    };

    ParamDefinitionTable();

    void define (int index, const juce::String& id, const juce::String& name, float defaultValue,
                 const juce::NormalisableRange<float>& range = {});
    void defineBand (int band);
    void defineSlotControls (SlotAddress, const juce::String& idPrefix, const juce::String& namePrefix);
    void defineMasterSection();

    std::array<Row, numParameters> rows;
    std::unordered_map<juce::String, int> indices;
    ParameterValues defaults {};
};

/** The ID of the parameter at an index. */
inline const juce::String& parameterId (int index)
{
    return ParamDefinitionTable::get().getId (index);
}

inline const juce::String& parameterId (int band, BandControl control)
{
    return parameterId (ParameterIndex::ofBand (band, control));
}

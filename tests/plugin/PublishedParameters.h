/*
 * Builds the list of 216 parameters that both modules must show to a host, in index order. The
 * position in the list is the parameter's index, so moving, adding or removing an entry shifts all
 * that follow. The bands come first, then the master effect and equalizer, then the remaining
 * controls.
 */
#pragma once

#include <juce_core/juce_core.h>

/** A parameter as users' projects know it. */
struct PublishedParameter
{
    juce::String id, name;
    /* Compared exactly with what the plug-in reports; 0, 0.5 and 1 have no rounding error as
       floats. */
    float defaultValue;
};

/** Written out apart from the core's table, so that a change there cannot pass unnoticed. */
inline std::vector<PublishedParameter> getPublishedParameters()
{
    std::vector<PublishedParameter> list;

    /* Numbers from 1 and puts no space before the number: "lowband_fxslot" and "Low FX Type"
       become "lowband_fxslot1" and "Low FX Type1". */
    const auto addNumbered = [&] (const juce::String& id, const juce::String& name, int count, float value)
    {
        for (int number = 1; number <= count; ++number)
            list.push_back ({ id + juce::String (number), name + juce::String (number), value });
    };

    /* Each band adds 4 + 4 + 5 + 5 + 45 = 63 entries, so Low starts at index 0, Mid at 63, High at
       126 and the master effect at 189. */
    for (const juce::String band : { "Low", "Mid", "High" })
    {
        const auto prefix = band.toLowerCase() + "band_";

        for (const juce::String knob : { "Input", "Width", "Pan", "Output" })
            list.push_back ({ prefix + knob.toLowerCase(), band + "Band " + knob, 0.5f });

        for (const juce::String button : { "Limit", "Mute", "Solo", "Bypass" })
            list.push_back ({ prefix + button.toLowerCase(), band + "Band " + button, 0.0f });

        addNumbered (prefix + "fxslot", band + " FX Type", 5, 0.0f);
        addNumbered (prefix + "slotonoff", band + " Slot OnOff", 5, 1.0f);

        /* Five knobs and then four buttons for one slot before the next slot begins, as in
           "lowband_fx1knob1", named "Low FX1 Knob1". */
        for (const auto* slot : { "1", "2", "3", "4", "5" })
        {
            addNumbered (prefix + "fx" + slot + "knob", band + " FX" + slot + " Knob", 5, 0.0f);
            addNumbered (prefix + "fx" + slot + "button", band + " FX" + slot + " Button", 4, 0.0f);
        }
    }

    list.push_back ({ "masterfx_type", "Master FX Type", 0.0f });
    list.push_back ({ "masterfx_onoff", "Master FX ON/OFF", 1.0f });
    addNumbered ("masterfx_knob", "Master FX Knob", 5, 0.0f);
    addNumbered ("masterfx_button", "Master FX Button", 4, 0.0f);
    list.push_back ({ "mastereq_onoff", "Master EQ ON/OFF", 0.0f });

    /* The id drops the space that the name keeps: "mastereq_lowgain" is "Master Low Gain". */
    for (const juce::String knob : { "Low Gain", "Low Freq", "Mid Gain", "Mid Freq", "High Gain", "High Freq" })
        list.push_back ({ "mastereq_" + knob.toLowerCase().removeCharacters (" "), "Master " + knob, 0.5f });

    /* Indices 207 to 215. The name "dummy" is compared like the others. */
    list.insert (list.end(), { { "master_input", "Master Input", 0.5f },
                               { "master_output", "Master Output", 0.5f },
                               { "master_width", "dummy", 0.5f },
                               { "master_pan", "Master Pan", 0.5f },
                               { "master_limit", "Master Limiter", 0.0f },
                               { "master_bypass", "Master Bypass", 0.0f },
                               { "lowmid_freq", "Low/Mid Freq", 0.5f },
                               { "midhigh_freq", "Mid/High Freq", 0.5f },
                               { "inout_lock", "InOut Lock", 0.0f } });
    return list;
}

/*
 * Compares the effect list with a second, handwritten copy of some of its rows, and checks two
 * properties over the whole range of effect types. Rows are looked up by type number, so the order
 * of the copy is free. A change to a caption, colour, default or button place of a copied effect
 * has to be made in both places, or the first test fails.
 */
#include "effects/EffectList.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
/** A row as the editor's tables give it: one of each kind, written out apart from the list. */
struct Expected
{
    int type;
    // The two differ where the menu shortens a name, as with Reverse Delay and RvrsDelay.
    const char *name, *menuCaption;
    juce::uint32 colour;
    std::array<const char*, EffectControls::numKnobs> captions; // empty where the knob is not shown
    // The five knobs come first and the four buttons after them; values left out are 0. The sixth
    // value of Chorus, 1.0, therefore turns on its button 1, Width.
    std::array<float, EffectControls::numControls> defaults;
    // Knobs are counted from 1 here, which leaves 0 free for a hidden button. PingPong's { 1, 0,
    // 0, 4 } puts button 1 under knob 1 and button 4 under knob 4.
    std::array<int, EffectControls::numButtons> underKnob; // 0 where the button is hidden
    std::array<const char*, EffectControls::numButtons> buttonCaptions;
};

// Type 26 is no effect, but looking it up must still give a row, with dashes for a name and
// nothing shown.
const Expected rows[] {
    { 0, "None", "None", 0xff323232, {}, {}, {}, { "---", "---", "---", "---" } },
    { 26, "--------", "--------", 0xff323232, {}, {}, {}, { "---", "---", "---", "---" } },
    { 1,
      "Delay",
      "Delay",
      0xff72c076,
      { "Time", "FB", "HiDamp", "Pan", "Lev" },
      { 0.5f, 0.5f, 0.0f, 0.5f, 0.5f },
      { 1, 0, 0, 0 },
      { "Sync", "---", "---", "---" } },
    { 3,
      "PingPong",
      "PingPong",
      0xff808000,
      { "Time", "Offset", "FB", "BP", "Lev" },
      { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f },
      { 1, 0, 0, 4 },
      { "Sync", "---", "---", "pingpong" } },
    { 4,
      "Reverb",
      "Reverb",
      0xffb3ffff,
      { "Pre", "Decay", "HiDamp", "Mix", nullptr },
      { 0.3f, 0.5f, 0.5f, 0.5f },
      {},
      { "---", "---", "---", "---" } },
    { 5,
      "Chorus",
      "Chorus",
      0xff2196f3,
      { "Rate", "Mod", "FB", "Gain", "D/W" },
      { 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f },
      { 2, 0, 0, 0 },
      { "Width", "---", "---", "---" } },
    { 19,
      "EnvShaper",
      "EnvShaper",
      0xffd2a446,
      { "Attack", "Sustain", "Gain", "D/W", nullptr },
      { 0.0f, 0.0f, 0.0f, 1.0f },
      { 0, 1, 2, 0 },
      { "---", "---", "---", "---" } },
    { 22,
      "Reverse Delay",
      "RvrsDelay",
      0xffddbb99,
      { "Time", "FB", "HiDamp", "Offset", "Lev" },
      { 0.5f, 0.5f, 0.0f, 0.0f, 0.5f },
      { 1, 0, 0, 0 },
      { "Sync", "---", "---", "---" } },
};

TEST (EffectList, HoldsTheRowsOfTheEditorsTables)
{
    for (const auto& expected : rows)
    {
        SCOPED_TRACE (expected.type);
        const auto& row = EffectListEntry::of (expected.type);

        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ (row.name, expected.name);

        EXPECT_STREQ (row.menuCaption, expected.menuCaption);
        EXPECT_EQ (row.colour.getARGB(), expected.colour);
        // A missing first caption marks a row that is no effect, since the effects copied here all
        // show knob 1.
        EXPECT_EQ (row.isEffect(), expected.captions[0] != nullptr);

        for (size_t knob = 0; knob < row.knobs.size(); ++knob)
        {
            EXPECT_EQ (row.knobs[knob].isShown(), expected.captions[knob] != nullptr) << "knob " << knob;

            // A hidden knob has no expected caption, so whatever the list holds for it is left
            // unchecked.
            if (expected.captions[knob] != nullptr)
            {
                EXPECT_STREQ (row.knobs[knob].caption, expected.captions[knob]) << "knob " << knob;
            }
        }

        for (size_t button = 0; button < row.buttons.size(); ++button)
        {
            EXPECT_EQ (row.buttons[button].underKnob, expected.underKnob[button]) << "button " << button;
            // Captions are compared for hidden buttons too, which is why the rows spell out their
            // dashes.
            EXPECT_STREQ (row.buttons[button].caption, expected.buttonCaptions[button]) << "button " << button;
        }

        // An exact comparison of floats is fine here, as defaults are expected to be the same
        // literals and not results of arithmetic.
        for (int control = 0; control < EffectControls::numControls; ++control)
            EXPECT_EQ (row.getDefaultValue (control), expected.defaults[(size_t) control]) << "control " << control;
    }
}

// Works in both directions: the six listed types must have their short caption, and each other
// type below count must use its full name unchanged.
TEST (EffectList, ShortensSixNamesInTheSlotsMenu)
{
    const std::pair<int, const char*> shortened[] {
        { EffectType::combFilter, "Comb" },        { EffectType::ringMod, "Ring Mod" },
        { EffectType::freqShifter, "Freq Shift" }, { EffectType::pitchShifter, "Pitch Shift" },
        { EffectType::reverseDelay, "RvrsDelay" }, { EffectType::multiTapDelay, "M-Tap" },
    };

    for (int type = 0; type < EffectType::count; ++type)
    {
        const auto found = std::find_if (std::begin (shortened), std::end (shortened),
                                         [type] (const auto& entry) { return entry.first == type; });
        // A type that is not in the table falls back to its own name from the list.
        const auto* expected = found != std::end (shortened) ? found->second : effectList[(size_t) type].name;
        EXPECT_STREQ (effectList[(size_t) type].menuCaption, expected) << effectList[(size_t) type].name;
    }
}

TEST (EffectList, NamesTheFiveDelays)
{
    const std::set<int> delays { EffectType::delay, EffectType::envDelay, EffectType::pingPong,
                                 EffectType::reverseDelay, EffectType::multiTapDelay };

    // Fails both when one of the five is not marked as a delay and when another effect is.
    for (int type = 0; type < EffectType::count; ++type)
        EXPECT_EQ (effectList[(size_t) type].kind == EffectListEntry::Kind::delay, delays.count (type) == 1)
            << effectList[(size_t) type].name;
}
} // namespace

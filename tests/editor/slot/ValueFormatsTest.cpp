/*
 * Checks the texts that a slot's knobs show for given positions, and the number formatting in
 * withDecimals(). The knob tests choose an effect and ask each slider for its text at a value
 * without moving it, so the wording depends on the effect and on the state of its Sync button. The
 * remaining test calls the formatter directly with values at rounding limits.
 */
#include "effects/NumberText.h"
#include "tests/editor/slot/SlotPanelFixture.h"

namespace
{
struct KnobValueTexts : SlotPanelFixture
{
    // Takes in hidden knobs as well, whose text is expected to be empty: an effect without knobs
    // gives "||||", five empty texts and four bars.
    std::string textsAt (double value)
    {
        juce::StringArray texts;

        for (auto* slider : findAll<juce::Slider> (*panel))
            texts.add (slider->getTextFromValue (value));

        return texts.joinIntoString ("|").toStdString();
    }
};

TEST_F (KnobValueTexts, EveryEffectShowsItsUnitsAtTheMiddle)
{
    // The middle of a logarithmic range is the root of the product of its ends.
    const std::pair<int, const char*> expected[] {
        { EffectType::none, "||||" },
        { EffectType::delay, "173 ms|50 %|50 %|Center|50" },
        { EffectType::envDelay, "173 ms|50 %|50 %|Center|50" },
        { EffectType::pingPong, "173 ms|50 %|50 %|1224.74 Hz|50" },
        { EffectType::reverb, "22.38 ms|50|50 %|50 %|" },
        { EffectType::chorus, "0.335 Hz|50 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::flanger, "0.707 Hz|50 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::phaser, "1 Hz|50 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::combFilter, "1 Hz|50 %|9 ms|50 %|50 : 50" },
        { EffectType::tremoloPan, "1.095 Hz|50 %|50 : 50|+6.00 dB|50 : 50" },
        { EffectType::randomPan, "1.414 Hz|55 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::ringMod, "141.421 Hz|50 : 50|+6.00 dB|50 : 50|" },
        { EffectType::formant, "0.632 Hz|50 %|a a a|+6.00 dB|50 : 50" },
        { EffectType::freqShifter, "44.721 Hz|50 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::pitchShifter, "44.721 Hz|50 %|+6.00 dB|50 : 50|" },
        { EffectType::clipper, "-5.2 dB|50 %|50 %|+6.00 dB|50 : 50" },
        { EffectType::lofi, "0.707 Hz|50 %|50 %|50 %|50 : 50" },
        { EffectType::overDrive, "50 %|50|50 %|50 : 50|50" },
        { EffectType::compressor, "-27 dB|1 : 10|17 ms|70 ms|+6.00 dB" },
        { EffectType::envShaper, "50 %|50 %|+6.00 dB|50 : 50|" },
        { EffectType::gate, "-27 dB|50 ms|122 ms|+6.00 dB|50 : 50" },
        { EffectType::hplp, "50|50|+6.00 dB|50|" },
        { EffectType::reverseDelay, "173 ms|50 %|50 %|50 %|50" },
        { EffectType::multiTapDelay, "173 ms|x x o o|50 %|50 %|50" },
        { EffectType::count, "||||" },
    };

    for (const auto& [type, texts] : expected)
    {
        choose (type);
        EXPECT_EQ (textsAt (0.5), texts) << type;
    }
}

// Times run on a logarithmic scale from 30 to 1000 ms: a quarter of the way is 30 * (1000 /
// 30)^0.25 = 72.08, shown as 72 ms, and three quarters is 416 ms. Pan counts from the centre, so
// 0.25 is Left 50 and 1.0 is Right 100.
TEST_F (KnobValueTexts, TheEndsRoundDownAndStayWithinTheirLimits)
{
    for (const auto& [type, value, texts] : { std::tuple { EffectType::delay, 0.25, "72 ms|25 %|25 %|Left 50|25" },
                                              { EffectType::delay, 0.75, "416 ms|75 %|75 %|Right 50|75" },
                                              { EffectType::delay, 1.0, "1000 ms|100 %|100 %|Right 100|100" },
                                              { EffectType::reverb, 0.0, "1 ms|0|0 %|0 %|" },
                                              { EffectType::reverb, 1.0, "500 ms|100|100 %|100 %|" },
                                              { EffectType::ringMod, 0.0, "20 Hz|100 : 0|+0.00 dB|100 : 0|" },
                                              { EffectType::formant, 1.0, "8 Hz|100 %|u u u|+12.00 dB|0 : 100" },
                                              { EffectType::clipper, 0.0, "-20 dB|0 %|0 %|+0.00 dB|100 : 0" },
                                              { EffectType::clipper, 1.0, "0 dB|100 %|100 %|+12.00 dB|0 : 100" },
                                              { EffectType::gate, 1.0, "6 dB|501 ms|1500 ms|+12.00 dB|0 : 100" },
                                              { EffectType::multiTapDelay, 1.0, "1000 ms|o o o o|100 %|100 %|100" } })
    {
        choose (type);
        EXPECT_EQ (textsAt (value), texts) << type;
    }

    choose (EffectType::compressor);
    EXPECT_EQ (knob (2).getTextFromValue (0.0), "1 : 1");
    EXPECT_EQ (knob (3).getTextFromValue (0.0), "3 ms");
}

TEST_F (KnobValueTexts, ASyncedTimeShowsNotes)
{
    choose (EffectType::reverseDelay);
    // Turns Sync on, after which the same knob positions read as note lengths from 1/32 to 1/2.
    rig.set ({ { "midband_fx3button1", 1.0f } });
    EXPECT_EQ (textsAt (0.0), "1/32|0 %|0 %|0 %|0");
    EXPECT_EQ (knob (1).getTextFromValue (1.0), "1/2");

    // Choosing Delay writes its defaults, among them 0 for button 1, so the time is back in
    // milliseconds.
    choose (EffectType::delay);
    EXPECT_EQ (knob (1).getTextFromValue (0.5), "173 ms");
}

TEST_F (KnobValueTexts, TheHostsLocaleChangesNothing)
{
    struct DecimalComma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };

    choose (EffectType::chorus);
    // The new locale takes ownership of the facet, so nothing has to delete it. From here on a
    // stream that follows the global locale would print 0,335.
    const auto previous = std::locale::global ({ std::locale::classic(), new DecimalComma });
    EXPECT_EQ (textsAt (0.5), "0.335 Hz|50 %|50 %|+6.00 dB|50 : 50");
    // The global locale belongs to the whole process and would otherwise affect the tests that run
    // later. The check above is an EXPECT, so this line is reached even when it fails.
    std::locale::global (previous);
}

TEST (NumberText, RoundsHalvesAwayFromZeroAndKeepsTheSign)
{
    for (const auto& [value, numDecimals, text] : { std::tuple { 0.0, 2, "0.00" },
                                                    { 0.125, 2, "0.13" },
                                                    { -0.125, 2, "-0.13" },
                                                    { -0.0024, 2, "-0.00" },
                                                    { 9.996, 2, "10.00" },
                                                    { 18000.0, 1, "18000.0" },
                                                    { 2.5, 0, "3" } })
        EXPECT_EQ (withDecimals (value, numDecimals), text);
}
} // namespace

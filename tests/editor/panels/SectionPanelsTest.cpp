/*
 * Tests the equaliser, input/output and band panels together on one processor. boundsOfAll() and
 * parametersChangedBy() collect results in the order in which findAll() meets the widgets, so one
 * comparison covers positions, or parameter links, for a whole panel. The mouse helpers work the
 * knobs and buttons as a user would, and the parameters are then read through the rig. The fixture
 * is also the band panel's button listener and logs its clicks in reports.
 */
#include "editor/panels/Kestrune_3BandEqPanel.h"
#include "editor/panels/Kestrune_BandPanel_Main.h"
#include "editor/panels/Kestrune_InOutPanel.h"
#include "tests/editor/ComponentSearch.h"
#include "tests/editor/Mouse.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
using Texts = std::vector<std::string>;

template <typename Type>
Texts boundsOfAll (juce::Component& panel)
{
    Texts bounds;

    // Widgets may be nested, so their bounds are converted to the panel's coordinates.
    for (auto* component : findAll<Type> (panel))
        bounds.push_back (panel.getLocalArea (component, component->getLocalBounds()).toString().toStdString());

    return bounds;
}

struct SectionPanels : testing::Test, juce::Button::Listener
{
    SectionPanels()
    {
        eq.setSize (319, 203);
        inOut.setSize (400, 200);
        band.setSize (400, 200);
    }

    void buttonClicked (juce::Button* button) override
    {
        // A button's component ID is also its parameter's ID. The value is read during the
        // callback, so "on" in a report proves that the parameter had changed before the listener
        // was told.
        const auto id = button->getComponentID();
        reports.push_back ((id + (rig.get (id) > 0.5f ? " on" : " off")).toStdString());
    }

    /** The parameters that change when each widget of a type is worked in turn. */
    template <typename Widget, typename Action>
    Texts parametersChangedBy (juce::Component& panel, Action work)
    {
        Texts ids;

        for (auto* widget : findAll<Widget> (panel))
        {
            // Compares all parameters and not just the expected one, so a widget that moves two
            // adds two IDs and one that moves none adds nothing. Messages are delivered first, so
            // that changes which arrive by message are seen as well.
            const auto before = rig.processor.getParameterValues();
            work (*widget);
            deliverPendingMessages();

            for (int i = 0; i < numParameters; ++i)
                if (rig.processor.getParameterValue (i) != before[(size_t) i])
                    ids.push_back (parameterId (i).toStdString());
        }

        return ids;
    }

    Texts reports;
    // The panels use the processor, so the rig has to be declared before them: it is then built
    // first and destroyed last.
    ProcessorRig rig;
    Kestrune_3BandEqPanel eq { rig.processor.getValueTreeState() };
    Kestrune_InOutPanel inOut { rig.processor.getValueTreeState() };
    Kestrune_BandPanel_Main band { rig.processor.getValueTreeState(), *this, 1 };
};

TEST_F (SectionPanels, EqLaysOutTwoRowsOfKnobs)
{
    EXPECT_EQ (boundsOfAll<juce::Component> (eq),
               (Texts { "27 40 67 67", "126 40 67 67", "225 40 67 67", "27 118 67 67", "126 118 67 67", "225 118 67 67",
                        "6 4 41 20" }));
    // Sizes scale with the panel: 254 / 319 is about 0.8, which turns a knob of 67 pixels into one
    // of 53.
    eq.setSize (254, 162);
    EXPECT_EQ (boundsOfAll<juce::Component> (eq), (Texts { "21 32 53 53", "99 32 53 53", "177 32 53 53", "21 94 53 53",
                                                           "99 94 53 53", "177 94 53 53", "5 3 33 16" }));
}

TEST_F (SectionPanels, InOutAndBandLayOutTheirWidgetsWithTheLeftChannelOnTop)
{
    EXPECT_EQ (boundsOfAll<juce::Slider> (inOut), (Texts { "20 76 94 94", "153 46 94 94", "286 76 94 94" }));
    EXPECT_EQ (boundsOfAll<juce::Button> (inOut), (Texts { "192 9 72 18", "274 9 72 18", "366 10 24 16" }));
    EXPECT_EQ (boundsOfAll<SegmentedMeter> (inOut), (Texts { "152 173 210 20", "152 193 210 20" }));

    EXPECT_EQ (boundsOfAll<juce::Slider> (band),
               (Texts { "9 58 88 88", "105 58 88 88", "201 58 88 88", "297 58 88 88" }));
    EXPECT_EQ (boundsOfAll<juce::Button> (band),
               (Texts { "287 10 28 28", "324 10 28 28", "361 10 28 28", "196 10 72 28" }));
    EXPECT_EQ (boundsOfAll<SegmentedMeter> (band), (Texts { "56 157 280 16", "56 173 280 16" }));
}

TEST_F (SectionPanels, AClickOnTheBandsMeterReachesThePanel)
{
    // getComponentAt() finds nothing in an invisible component. The point lies within the upper
    // meter bar, yet the panel itself must be returned.
    band.setVisible (true);
    EXPECT_EQ (band.getComponentAt (200, 165), &band);
}

TEST_F (SectionPanels, TheWheelLeavesTheCentreAndIsCaughtOnItsWayBack)
{
    auto& input = *findAll<juce::Slider> (inOut).front();

    Mouse::wheel (input, 3);
    EXPECT_GT (rig.get ("master_input"), 0.55f);

    // Two notches down are one fewer than went up, so without the catch the knob would stop above
    // the centre. The value must be exactly 0.5.
    Mouse::wheel (input, -2);
    EXPECT_EQ (rig.get ("master_input"), 0.5f);
}

TEST_F (SectionPanels, AValueBubbleStaysInsideItsPanelInTheSmallestWindow)
{
    eq.setSize (127, 81);

    for (auto* knob : findAll<juce::Slider> (eq))
    {
        // The button stays down while the bubble is looked up, since the bubble belongs to the
        // press. Its outer 15 pixels on each side may leave the panel, but the rest may not.
        knob->mouseDown (Mouse::eventOn (*knob));
        const auto body = findAll<juce::BubbleComponent> (eq).at (0)->getBounds().reduced (15);
        EXPECT_TRUE (eq.getLocalBounds().contains (body)) << knob->getName() << ": " << body.toString();
        knob->mouseUp (Mouse::eventOn (*knob));
    }
}

TEST_F (SectionPanels, EveryWidgetEditsItsOwnParameter)
{
    // 100 pixels are 0.4 of the range, far beyond the catch at the centre.
    const auto turn = [] (juce::Slider& knob) { Mouse::drag (knob, 100); };

    EXPECT_EQ (parametersChangedBy<juce::Slider> (eq, turn),
               (Texts { "mastereq_lowgain", "mastereq_midgain", "mastereq_highgain", "mastereq_lowfreq",
                        "mastereq_midfreq", "mastereq_highfreq" }));
    EXPECT_EQ (parametersChangedBy<juce::Slider> (inOut, turn),
               (Texts { "master_input", "master_pan", "master_output" }));
    EXPECT_EQ (parametersChangedBy<juce::Slider> (band, turn),
               (Texts { "midband_input", "midband_width", "midband_pan", "midband_output" }));

    EXPECT_EQ (parametersChangedBy<juce::Button> (eq, Mouse::click), Texts { "mastereq_onoff" });
    EXPECT_EQ (parametersChangedBy<juce::Button> (inOut, Mouse::click),
               (Texts { "master_limit", "master_bypass", "inout_lock" }));
    EXPECT_EQ (parametersChangedBy<juce::Button> (band, Mouse::click),
               (Texts { "midband_mute", "midband_solo", "midband_bypass", "midband_limit" }));

    // The band's limit button changes its parameter without a report, and the other two panels
    // were given no listener.
    EXPECT_EQ (reports, (Texts { "midband_mute on", "midband_solo on", "midband_bypass on" }));
}

TEST_F (SectionPanels, OpeningOnASoloedBandReportsNoClick)
{
    // The parameter is set before the panel exists, so the button has to take its state while
    // being built, without passing for a click.
    rig.set ({ { "lowband_solo", 1.0f } });
    Kestrune_BandPanel_Main low (rig.processor.getValueTreeState(), *this, 0);

    EXPECT_TRUE (find<juce::Button> (low, "lowband_solo").getToggleState());
    EXPECT_EQ (reports, Texts {});
}

TEST_F (SectionPanels, EveryKnobCatchesAtTheCentreAndReturnsThere)
{
    for (auto* panel : std::array<juce::Component*, 3> { &eq, &inOut, &band })
    {
        for (auto* knob : findAll<juce::Slider> (*panel))
        {
            // One pixel is 1 / 250 = 0.004 of the range. Seven pixels would give 0.528 and are
            // pulled back to 0.5, whereas eight give 0.532 and stay. The double click returns the
            // knob to the centre first, so the rows do not add up.
            for (const auto& [pixels, value] : { std::pair { 7, 0.5 }, { -7, 0.5 }, { 8, 0.532 }, { -8, 0.468 } })
            {
                Mouse::doubleClick (*knob);
                Mouse::drag (*knob, pixels);
                EXPECT_NEAR (knob->getValue(), value, 1.0e-6) << knob->getName() << " by " << pixels;
            }
        }
    }

    // Only the mouse is caught.
    rig.set ({ { "master_pan", 0.49f } });
    // 0.49 is well within the reach of the catch, yet it has to stay as it was set.
    EXPECT_EQ ((float) find<juce::Slider> (inOut, "Pan").getValue(), 0.49f);
}

TEST_F (SectionPanels, KnobsShowTheirValuesInTheirUnits)
{
    struct Row
    {
        juce::Component& panel;
        const char* knob;
        std::vector<std::pair<float, const char*>> texts;
    };

    // Frequencies run on a logarithmic scale, so the middle is the geometric mean of the ends: the
    // root of 30 * 400 is 109.54. The equaliser's gain is linear, -12 + 24 * 0.25 = -6, but the
    // band's fits a cubic curve, 24 * (2 * 0.25 - 1)^3 = -3. A tiny cut keeps its minus sign as
    // "-0.00dB", and the width is cut off rather than rounded, so 199.8 shows as 199%.
    const Row rows[] {
        { eq, "Low Gain", { { 0.0f, "-12.00dB" }, { 0.25f, "-6.00dB" }, { 0.4999f, "-0.00dB" } } },
        { eq, "Mid Gain", { { 0.5f, "0.00dB" } } },
        { eq, "High Gain", { { 0.75f, "+6.00dB" }, { 1.0f, "+12.00dB" } } },
        { eq, "Low Freq", { { 0.0f, "30.00Hz" }, { 0.5f, "109.54Hz" }, { 1.0f, "400.00Hz" } } },
        { eq, "Mid Freq", { { 0.0f, "200.00Hz" }, { 0.5f, "1000.00Hz" }, { 1.0f, "5000.00Hz" } } },
        { eq, "High Freq", { { 0.0f, "2500.00Hz" }, { 0.5f, "6708.20Hz" }, { 1.0f, "18000.00Hz" } } },
        { inOut, "Input", { { 0.0f, "-12.00dB" }, { 0.5f, "0.00dB" } } },
        { inOut, "Output", { { 0.75f, "+6.00dB" } } },
        { inOut, "Pan", { { 0.0f, "Left 100" }, { 0.49f, "Left 2" }, { 0.5f, "Center" }, { 0.51f, "Right 2" } } },
        { band, "Input", { { 0.0f, "-24.00dB" }, { 0.25f, "-3.00dB" }, { 0.5f, "0.00dB" } } },
        { band, "Output", { { 0.75f, "+3.00dB" }, { 1.0f, "+24.00dB" } } },
        { band, "Width", { { 0.0f, "0%" }, { 0.5f, "100%" }, { 0.999f, "199%" }, { 1.0f, "200%" } } },
        { band, "Pan", { { 0.25f, "Left 50" }, { 1.0f, "Right 100" } } },
    };

    // The text is asked for directly, so no knob has to move and the catch plays no part.
    for (const auto& row : rows)
        for (const auto& [value, text] : row.texts)
            EXPECT_EQ (find<juce::Slider> (row.panel, row.knob).getTextFromValue ((double) value), text) << row.knob;
}
} // namespace

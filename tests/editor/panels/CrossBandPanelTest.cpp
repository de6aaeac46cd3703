/*
 * Checks the layout of the two crossover knobs and their labels, and that a knob, its label and
 * its parameter follow one another.
 */
#include "editor/panels/CrossBandPanel.h"

#include "tests/editor/ComponentSearch.h"
#include "tests/editor/Mouse.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
struct CrossoverPanel : testing::Test
{
    CrossoverPanel() { panel.setSize (821, 46); }

    ProcessorRig rig;
    CrossBandPanel panel { rig.processor.getValueTreeState() };
};

TEST_F (CrossoverPanel, LaysOutItsKnobsAndLabels)
{
    // The names differ in case alone: "Low/Mid" is the knob and "low/mid" its label.
    EXPECT_EQ (find (panel, "Low/Mid").getBounds().toString(), "148 16 60 60");
    EXPECT_EQ (find (panel, "Mid/High").getBounds().toString(), "606 16 60 60");
    EXPECT_EQ (find (panel, "low/mid").getBounds().toString(), "25 17 106 20");
    EXPECT_EQ (find (panel, "mid/high").getBounds().toString(), "684 17 106 20");
}

TEST_F (CrossoverPanel, KnobLabelAndParameterMoveTogether)
{
    // 125 pixels are half of a knob's range, enough to take it from the middle down to 0.
    Mouse::drag (find (panel, "Mid/High"), -125);
    deliverPendingMessages();
    EXPECT_EQ (rig.get ("midhigh_freq"), 0.0f);

    rig.set ({ { "lowmid_freq", 0.75f } });
    EXPECT_EQ ((float) find<juce::Label> (panel, "low/mid").getTextValue().getValue(), 0.75f);

    Mouse::doubleClick (find (panel, "Low/Mid"));
    EXPECT_EQ (rig.get ("lowmid_freq"), 0.5f);
}
} // namespace

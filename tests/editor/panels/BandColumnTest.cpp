/*
 * Tests the column that stacks one band's panel above its five effect slots, whose order is a
 * five-digit code read from top to bottom. The fixture takes the editor's part: when the column
 * reports a new code through its label, labelTextChanged() stores it in the processor and counts
 * the report. Orders set in the processor travel the other way and reach an open column once
 * messages are delivered. numReports therefore tells the user's moves from changes made by the
 * program.
 */
#include "editor/panels/Kestrune_BandMainAndFxPanel.h"
#include "tests/editor/ComponentSearch.h"
#include "tests/editor/Mouse.h"
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int midBand = 1;

/** Listens to the column as the editor does. */
struct BandColumn : testing::Test, juce::Button::Listener, juce::Label::Listener
{
    BandColumn() { open(); }

    void open()
    {
        // The optional lets a test build the column anew on the same processor, as when an editor
        // is opened again.
        column.emplace (rig.processor, *this, *this, midBand);
        column->setSize (217, 512);
    }

    void buttonClicked (juce::Button*) override {}

    void labelTextChanged (juce::Label* label) override
    {
        EXPECT_EQ (label->getComponentID(), "midband");
        rig.processor.setSlotOrder (midBand, label->getText().getIntValue());
        ++numReports;
    }

    /** The slot numbers as the user reads them from top to bottom. */
    int shownOrder()
    {
        std::map<int, int> slotsByHeight;

        // The map sorts the slots by their top edge, and the digits are then joined: slots 3, 1,
        // 2, 4, 5 from the top give 31245.
        for (int number = 1; number <= slotsPerBand; ++number)
            slotsByHeight[find (*column, "midband_slot" + juce::String (number)).getY()] = number;

        return std::accumulate (slotsByHeight.begin(), slotsByHeight.end(), 0,
                                [] (int code, const auto& entry) { return 10 * code + entry.second; });
    }

    juce::String childBounds() const
    {
        juce::StringArray bounds;

        for (auto* child : column->getChildren())
            bounds.add (child->getBounds().toString());

        return bounds.joinIntoString (", ");
    }

    ProcessorRig rig;
    std::optional<Kestrune_BandMainAndFxPanel> column;
    int numReports = 0;
};

TEST_F (BandColumn, StacksTheSlotsUnderTheBandPanelDownToTheEdge)
{
    EXPECT_EQ (column->getChildComponent (0)->getComponentID(), "Mid Band");
    EXPECT_EQ (childBounds(), "0 0 217 108, 0 110 217 78, 0 191 217 78, 0 272 217 78, 0 353 217 78, 0 434 217 78");

    column->setSize (271, 642);
    EXPECT_EQ (childBounds(), "0 0 271 135, 0 138 271 98, 0 239 271 98, 0 340 271 98, 0 441 271 98, 0 542 271 100");

    // Children keep their order and swap places only. Slot 1, the second child, goes to the bottom
    // and takes that place's height of 100, which includes the pixels left over by rounding.
    column->setSlotOrder (52341);
    EXPECT_EQ (childBounds(), "0 0 271 135, 0 542 271 100, 0 239 271 98, 0 340 271 98, 0 441 271 98, 0 138 271 98");
}

TEST_F (BandColumn, AMoveSwapsNeighboursOrTheTwoEnds)
{
    // No message is delivered between a change of the order and the click.
    const std::tuple<int, const char*, int> moves[] { { 12345, "Down1", 13245 }, { 12345, "Down1", 13245 },
                                                      { 12345, "Up0", 52341 },   { 12345, "Down4", 52341 },
                                                      { 31245, "Up0", 13245 },   { 54321, "Down2", 54231 } };

    for (const auto& [before, button, after] : moves)
    {
        // The column still shows the previous order here. In the second row that is 13245, from
        // which moving slot 2 down would give 13425, so the expected 13245 proves that the click
        // starts from the processor's order. The number in a button's name is the slot's, from
        // zero, not its place: Up0 on 31245 lifts slot 1 above slot 3.
        rig.processor.setSlotOrder (midBand, before);
        Mouse::click (find (*column, button));
        EXPECT_EQ (shownOrder(), after) << button;

        deliverPendingMessages();
        EXPECT_EQ (shownOrder(), after) << button;
        EXPECT_EQ (rig.processor.getSlotOrder (midBand), after) << button;
    }

    EXPECT_EQ (numReports, (int) std::size (moves));
}

TEST_F (BandColumn, AnInvalidCodeShowsTheNaturalOrder)
{
    for (const auto code : { 0, -12345, 1234, 11345, 12346, 10234, 154321, std::numeric_limits<int>::min() })
    {
        // A valid order other than the natural one comes first, so that an ignored code would
        // show. The bad codes include wrong lengths, a repeated digit, digits outside 1 to 5, and
        // the one int that cannot be negated.
        column->setSlotOrder (31245);
        EXPECT_EQ (shownOrder(), 31245);
        column->setSlotOrder (code);
        EXPECT_EQ (shownOrder(), 12345) << code;
    }

    EXPECT_EQ (numReports, 0);
}

TEST_F (BandColumn, ShowsTheOrderOfAStateThatTheHostLoadsOnAnyThread)
{
    ProcessorRig project;
    project.processor.setSlotOrder (0, 54321);
    // Band 0 was given a different order, so reading the wrong band would be noticed.
    project.processor.setSlotOrder (midBand, 24153);
    std::thread ([this, state = project.save()] { rig.load (state); }).join();

    deliverPendingMessages();
    EXPECT_EQ (shownOrder(), 24153);

    // A new column has to show the stored order at once, with no message delivered.
    open();
    EXPECT_EQ (shownOrder(), 24153);
    EXPECT_EQ (numReports, 0);
}

TEST_F (BandColumn, AMessageReachesTheSlotThatItNamesWhereverThatStands)
{
    constexpr float turned = 0.123f;
    rig.processor.setSlotOrder (midBand, 31245);
    rig.set ({ { "midband_fxslot2", ProcessorRig::typeValue (EffectType::chorus) },
               { "midband_fxslot3", ProcessorRig::typeValue (EffectType::chorus) } });
    deliverPendingMessages();
    rig.set ({ { "midband_fx2knob1", turned }, { "midband_fx3knob1", turned } });

    // None of these words may reach a slot, though the "1" sent with them does change the knob
    // when the word is valid.
    for (const auto* word : { "slot6", "slot0", "Slot3", "slot31", "" })
        column->routeSlotMessage (word, "1");

    column->routeSlotMessage ("slot3", "0");
    EXPECT_EQ (rig.get ("midband_fx3knob1"), turned);

    // Slot 3 stands at the top and slot 2 in third place, so routing by place would change slot
    // 2's knob instead.
    column->routeSlotMessage ("slot3", "1");
    EXPECT_NE (rig.get ("midband_fx3knob1"), turned);
    EXPECT_EQ (rig.get ("midband_fx2knob1"), turned);
}
} // namespace

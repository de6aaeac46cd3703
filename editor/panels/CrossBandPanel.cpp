/*
 * Sets up a knob and a value label per crossover point and paints a sketch of three bands behind
 * them. The constructor, resized() and both paint helpers go through the table of points, and
 * knobs, labels and attachments share its indexes. An attachment ties a knob to its parameter, and
 * a shared value ties the label to the knob.
 */
#include "editor/panels/CrossBandPanel.h"

#include "core/parameters/ParameterIndex.h"

namespace
{
struct CrossoverPoint
{
    int parameterIndex;
    const char* knobName;
    const char* labelName;
    const char* caption;
    float knobX, labelX, crossingX; // of the panel's width
};

constexpr std::array<CrossoverPoint, 2> points { {
    { ParameterIndex::lowMidFreq, "Low/Mid", "low/mid", "LOW / MID", 0.18f, 0.03f, 0.333333f },
    { ParameterIndex::midHighFreq, "Mid/High", "mid/high", "MID / HIGH", 0.738f, 0.833f, 0.666667f },
} };

constexpr juce::uint32 textColour = 0xff989898;
} // namespace

CrossBandPanel::CrossBandPanel (juce::AudioProcessorValueTreeState& state)
{
    for (size_t i = 0; i < points.size(); ++i)
    {
        auto& knob = knobs[i];
        knob.setName (points[i].knobName);
        knob.setLookAndFeel (&crossFreqKnobLookAndFeel);
        setUpSlider (knob, 1.5f, 2.5f);
        addAndMakeVisible (knob);
        // The attachments are declared after the knobs, so they are destroyed first and do not
        // outlive the slider they listen to.
        attachments[i] = attachKnob (knob, state, points[i].parameterIndex);

        auto& label = valueLabels[i];
        label.setName (points[i].labelName);
        label.setLookAndFeel (&crossFreqLabelLookAndFeel);
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::textColourId, juce::Colour (textColour));
        // Label and knob now share one value, so a change to either shows in the other without a
        // listener here.
        label.getTextValue().referTo (knob.getValueObject());
        addAndMakeVisible (label);
    }
}

void CrossBandPanel::resized()
{
    // The knobs reach below the panel, which leaves the upper half of each ring in view.
    const auto knobSize = proportionOfHeightInt (1.3f);

    for (size_t i = 0; i < points.size(); ++i)
    {
        // The centre of the knob lies on the panel's bottom edge: 0.35 + 1.3 / 2 = 1 panel height.
        knobs[i].setBounds (proportionOfWidthInt (points[i].knobX), proportionOfHeightInt (0.35f), knobSize, knobSize);
        valueLabels[i].setBounds (proportionOfWidthInt (points[i].labelX), proportionOfHeightInt (0.38f),
                                  truncated (0.13f, getWidth()), truncated (0.45f, getHeight()));
    }
}

void CrossBandPanel::paint (juce::Graphics& g)
{
    g.fillAll (crossoverBackgroundColour);
    paintBandDiagram (g);
    paintCaptions (g);
}

void CrossBandPanel::paintBandDiagram (juce::Graphics& g) const
{
    const auto thickness = std::max (proportionOfWidthFloat (0.0025f), 1.0f);
    const auto slopeReach = proportionOfWidthFloat (0.04f);
    const auto top = proportionOfHeightFloat (0.2f);
    const auto bottom = (float) getHeight();
    auto bandStart = 0.0f;

    g.setColour (crossoverLineColour);

    // At each crossing one band's edge falls while the next band's rises. In a panel 600 wide, the
    // slopes run from 176 to 224 and from 376 to 424, and the flat tops fill the rest.
    for (const auto& point : points)
    {
        const auto left = proportionOfWidthFloat (point.crossingX) - slopeReach;
        const auto right = left + 2.0f * slopeReach;

        g.drawLine (bandStart, top, left, top, thickness);
        g.drawLine (left, top, right, bottom, thickness);
        g.drawLine (left, bottom, right, top, thickness);
        bandStart = right;
    }

    g.drawLine (bandStart, top, (float) getWidth(), top, thickness);
}

void CrossBandPanel::paintCaptions (juce::Graphics& g) const
{
    // The two boxes fit between the slopes: they run from 0.373 to 0.493 and from 0.506 to 0.626
    // of the width, where the slopes leave 0.373 to 0.627 free.
    auto box = getLocalBounds()
                   .withTrimmedTop (proportionOfHeightInt (0.4f))
                   .withTrimmedBottom (proportionOfHeightInt (0.21f))
                   .withX (proportionOfWidthInt (0.373f))
                   .withWidth (proportionOfWidthInt (0.12f));

    for (const auto& point : points)
    {
        g.setColour (juce::Colour (0xff383838));
        g.fillRect (box);
        drawCaption (g, point.caption, juce::Colour (textColour), box, 0.93f);
        box.setX (box.getRight() + proportionOfWidthInt (0.013f));
    }
}

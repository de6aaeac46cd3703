/*
 * Builds the panel that fills the window: a column for each band, the shared sections around them
 * and the header. It decides nothing about clicks, but registers the listeners it is given with
 * the header's buttons and hands them to the columns. The preset name and the compare button are
 * bound to shared values and follow them by themselves, while slot messages and meter levels are
 * passed down by calls. Positions are worked out afresh from the panel's size on each resize, many
 * of them from the neighbour placed just before.
 */
#include "editor/Kestrune_GuiMain.h"

#include "core/parameters/VnParamBase.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"

namespace
{
constexpr juce::uint32 headerTextColour = 0xffdddddd;

// The unlit background is the same for every caller; only the lit one and the two text colours
// vary. A later call for the same button replaces the earlier colours.
void setButtonColours (juce::Button& button, juce::uint32 on, juce::uint32 textOn, juce::uint32 textOff)
{
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff323232));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (textOff));
}
} // namespace

Kestrune_GuiMain::Kestrune_GuiMain (VnParamBase& parameters, juce::Button::Listener& buttonListener,
                                    juce::Label::Listener& slotOrderListener, const juce::Value& presetName)
    : crossBandPanel (parameters.getValueTreeState()),
      inOutPanel (parameters.getValueTreeState()),
      eqPanel (parameters.getValueTreeState()),
      masterFxPanel (parameters)
{
    for (int band = 0; band < numBands; ++band)
    {
        auto& column = bandColumns[(size_t) band];
        column = std::make_unique<Kestrune_BandMainAndFxPanel> (parameters, buttonListener, slotOrderListener, band);
        addAndMakeVisible (*column);
    }

    addAndMakeVisible (crossBandPanel);
    addAndMakeVisible (inOutPanel);
    addAndMakeVisible (eqPanel);
    addAndMakeVisible (masterFxPanel);
    addHeader (buttonListener);

    // The label now shares the preset name's source, so a new name appears without a call to this
    // class.
    presetNameLabel.getTextValue().referTo (presetName);

    // The button only shows the index. Were a click to toggle it, one that the editor ignores would change it too.
    compareButton.getToggleStateValue().referTo (parameters.getSnapshotIndexValue());
    // Also runs when the pointer enters or presses the button, which does no harm: the text is
    // worked out from the toggle each time.
    compareButton.onStateChange = [this] { updateCopyButtonText(); };
    // Binding the value need not count as a state change, so the first text is set by hand.
    updateCopyButtonText();
}

void Kestrune_GuiMain::addHeader (juce::Button::Listener& listener)
{
    const auto addButton = [&] (juce::Button& button, juce::LookAndFeel& look, const char* id, const char* text)
    {
        button.setLookAndFeel (&look);
        // The editor's buttonClicked() picks the action by this ID, not by the text, so the two
        // must use the same HeaderId.
        button.setComponentID (id);
        button.setButtonText (text);
        button.addListener (&listener);
        setButtonColours (button, 0xff000000, headerTextColour, 0xffcccccc);
        addAndMakeVisible (button);
    };

    // KESTRUNE_VERSION has to be a string literal, as it is joined to the prefix at compile time.
    addButton (versionButton, menuButtonLookAndFeel, "", "ver " KESTRUNE_VERSION);
    addButton (menuButton, menuButtonLookAndFeel, HeaderId::menu, "Menu");
    addButton (presetButton, menuButtonLookAndFeel, HeaderId::preset, "");
    addButton (previousButton, menuButtonLookAndFeel, HeaderId::previousPreset, "<");
    addButton (nextButton, menuButtonLookAndFeel, HeaderId::nextPreset, ">");
    addButton (undoButton, undoRedoLookAndFeel, HeaderId::undo, "Undo");
    addButton (redoButton, undoRedoLookAndFeel, HeaderId::redo, "Redo");
    addButton (compareButton, compareLookAndFeel, HeaderId::compare, "");
    addButton (copyButton, copyLookAndFeel, HeaderId::copySnapshot, "");

    // Leaves it as mere text: the mouse never reaches the listener added above.
    versionButton.setInterceptsMouseClicks (false, false);

    compareButton.setName ("Compare Button");
    compareButton.setToggleable (true);
    // Has to follow addButton, which gives the usual header colours and would overwrite these.
    setButtonColours (compareButton, 0xffdddddd, 0xff121212, 0xff8d8d8d);

    // The name lies over the preset button, which gets the clicks.
    presetNameLookAndFeel.setColour (juce::Label::textColourId, juce::Colour (headerTextColour));
    presetNameLabel.setLookAndFeel (&presetNameLookAndFeel);
    presetNameLabel.setJustificationType (juce::Justification::centred);
    presetNameLabel.setInterceptsMouseClicks (false, true);
    addAndMakeVisible (presetNameLabel);
}

void Kestrune_GuiMain::updateCopyButtonText()
{
    // Snapshot index 0 leaves the toggle off and gives "A > B"; 1 turns it on and gives "B > A".
    copyButton.setButtonText (compareButton.getToggleState() ? "B > A" : "A > B");
}

// Takes the three words that the editor splits from a message. A column gets the slot word
// unchecked, whereas the master section hears only "fxslot"; a name that fits neither is ignored.
void Kestrune_GuiMain::routeGuiMessage (const juce::String& bandName, const juce::String& slotWord,
                                        const juce::String& argument)
{
    for (int band = 0; band < numBands; ++band)
        if (bandName == bandWord (band))
            bandColumns[(size_t) band]->routeSlotMessage (slotWord, argument);

    if (bandName == "master" && slotWord == "fxslot")
        masterFxPanel.handleSlotMessage (argument);
}

void Kestrune_GuiMain::setMeterLevels (const MeterLevels& levels)
{
    // The levels lie in pairs, the bands first and in column order: band 1 reads entries 2 and 3.
    // The output's pair is found by its tap number in the same way.
    for (size_t band = 0; band < bandColumns.size(); ++band)
        bandColumns[band]->setMeterLevels (levels[2 * band], levels[2 * band + 1]);

    inOutPanel.setMeterLevels (levels[2 * MeterTaps::output], levels[2 * MeterTaps::output + 1]);
}

//==============================================================================
void Kestrune_GuiMain::resized()
{
    layOutSections();
    layOutHeader();
}

void Kestrune_GuiMain::layOutSections()
{
    const auto margin = gap (0.003f);
    // paintFrame() strokes its line with this same fraction, so a wider frame also moves the
    // sections inwards.
    const auto frameWidth = proportionOfWidthInt (frameWidthFraction);
    const auto left = frameWidth + 2 * margin;
    const auto right = (int) ((float) getWidth() - 2.05f * (float) margin - (float) frameWidth);

    const auto top = proportionOfHeightInt (0.056f);
    // A slot's height is rounded before it is multiplied, so each slot adds the same whole number
    // of pixels: at a height of 737, 95 and a margin.
    const auto columnHeight =
        proportionOfHeightInt (0.1988f) + slotsPerBand * (margin + proportionOfHeightInt (0.1289f));
    juce::Rectangle<int> area (left, top, right - left, columnHeight);

    for (auto& column : bandColumns)
    {
        // Each column is cut off the area together with a margin, so what remains after the loop
        // is the space for the right-hand sections, whose width takes up the rounding.
        column->setBounds (area.removeFromLeft (proportionOfWidthInt (0.23f)));
        area.removeFromLeft (margin);
    }

    // area.getX() is one margin past the last column, so taking the margin off again lines this
    // panel up with that column's right edge.
    crossBandPanel.setBounds (juce::Rectangle<int>::leftTopRightBottom (left, area.getBottom() + margin,
                                                                        area.getX() - margin, getHeight() - margin));

    // At a height of 737 the dividing lines fall at 275 and 476. Each lower panel starts one
    // margin below its line, and the last ends level with the band columns.
    const auto inOutBottom = proportionOfHeightInt (0.373f);
    const auto masterFxBottom = proportionOfHeightInt (0.6455f);
    inOutPanel.setBounds (area.withBottom (inOutBottom));
    masterFxPanel.setBounds (area.withTop (inOutBottom + margin).withBottom (masterFxBottom));
    eqPanel.setBounds (area.withTop (masterFxBottom + margin));
}

// One top and one height for the whole header, used for the painted names too, so that they stay
// in line with the buttons.
juce::Rectangle<int> Kestrune_GuiMain::headerCell (int x, int width) const noexcept
{
    return { x, proportionOfHeightInt (0.015f), width, proportionOfHeightInt (0.0264f) };
}

void Kestrune_GuiMain::layOutHeader()
{
    const auto share = [this] (float fraction) { return proportionOfWidthInt (fraction); };
    const auto place = [this] (juce::Component& widget, int x, int width) { widget.setBounds (headerCell (x, width)); };
    const auto undoWidth = truncated (0.035f, getWidth());

    // From here the order counts, because many cells start at the right edge of one just placed.
    // At a width of 1179, compare covers 141 to 194 and copy starts 12 further on, at 206.
    place (compareButton, share (0.12f), share (0.045f));
    place (copyButton, compareButton.getRight() + share (0.01f), share (0.045f));
    place (versionButton, share (0.255f), share (0.075f));
    place (menuButton, versionButton.getRight() + share (0.07f) + 2 * gap (0.007f), share (0.07f));
    place (presetButton, menuButton.getRight() + gap (0.007f), share (0.235f));
    place (previousButton, presetButton.getRight() + gap (0.005f), share (0.021f));
    place (nextButton, previousButton.getRight() + gap (0.005f), share (0.021f));
    place (undoButton, nextButton.getRight() + share (0.03f), undoWidth);
    place (redoButton, undoButton.getRight() + gap (0.004f), undoWidth);
    // Read only after the preset button has its place, since the label must cover it exactly.
    presetNameLabel.setBounds (presetButton.getBounds());
}

//==============================================================================
void Kestrune_GuiMain::paint (juce::Graphics& g)
{
    // The panel is opaque, so this has to cover all of it. The strip, the frame and the names then
    // go on top in that order.
    g.fillAll (backgroundColour);

    g.setColour (headerColour);
    g.fillRect (getLocalBounds().reduced (gap (0.004f), gap (0.0028f)).withHeight (proportionOfHeightInt (0.047489f)));

    paintFrame (g);
    paintNames (g);
}

void Kestrune_GuiMain::paintFrame (juce::Graphics& g) const
{
    // A stroke spreads to both sides of its path, so the path is set in from the edge.
    const auto box = getLocalBounds().reduced (gap (0.0028f) + proportionOfWidthInt (0.004f)).toFloat();

    // The bottom right corner is cut off for the resizer.
    juce::Path frame;
    frame.startNewSubPath (box.getTopLeft());
    frame.lineTo (box.getTopRight());
    // At 1179 x 737 the cut runs from 706 down the right side to 1147 along the bottom.
    frame.lineTo (box.getRight(), proportionOfHeightFloat (0.958f));
    frame.lineTo (proportionOfWidthFloat (0.973f), box.getBottom());
    frame.lineTo (box.getBottomLeft());
    frame.closeSubPath();

    g.setColour (headerColour);
    g.strokePath (frame, juce::PathStrokeType (proportionOfWidthFloat (frameWidthFraction)));
}

void Kestrune_GuiMain::paintNames (juce::Graphics& g) const
{
    const auto drawName = [&] (const char* name, float xFraction, juce::Justification justification)
    {
        const auto cell = headerCell (proportionOfWidthInt (xFraction), proportionOfWidthInt (0.065f));
        // The font is higher than its cell: a cell of 19 pixels gives 26.6, cut to 26.
        const auto font = EmbeddedFonts::handwritten ((float) truncated (1.4f, cell.getHeight()));
        drawFittedLine (g, name, font, juce::Colour (headerTextColour), cell, 0.3f, justification);
    };

    // Each name keeps to its outer side, so any slack in the cell falls towards the buttons.
    drawName ("Kestrune", 0.02f, juce::Justification::left);
    drawName ("Vornkel", 0.916f, juce::Justification::right);
}

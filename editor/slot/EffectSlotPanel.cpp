#include "editor/slot/EffectSlotPanel.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "effects/EffectList.h"

namespace
{
void setTextColours (juce::Button& button, juce::uint32 whileOn, juce::uint32 whileOff)
{
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (whileOn));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (whileOff));
}
} // namespace

EffectSlotPanel::EffectSlotPanel (VnParamBase& parameters, SlotAddress slot, ValueBubble bubble)
    : typeAttachment (parameters, slot,
                      [this]
                      {
                          showType();
                          setDoubleClickValues();
                      })
{
    auto& state = parameters.getValueTreeState();

    setComponentID (slot.componentId());
    addKnobs (state, slot, bubble);
    addOnOffButton (state, slot);
    addEffectMenu();
    addFunctionButtons (state, slot);
    addArrows();

    showType();
    followSyncButton();
}

void EffectSlotPanel::addKnobs (juce::AudioProcessorValueTreeState& state, SlotAddress slot, ValueBubble bubble)
{
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto& knob = knobs[i];
        knob.setLookAndFeel (&knobLook);
        setUpSlider (knob);
        knob.setPopupDisplayEnabled (true, bubble == ValueBubble::alsoOnHover, this);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, inkColour);
        knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffeeeeee));
        knob.setColour (juce::Slider::textBoxTextColourId, inkColour);
        addChildComponent (knob);
        knobAttachments.push_back (attachKnob (knob, state, slot.controlIndex ((int) i)));
    }
}

void EffectSlotPanel::addOnOffButton (juce::AudioProcessorValueTreeState& state, SlotAddress slot)
{
    onOffButton.setLookAndFeel (&onOffLook);
    setTextColours (onOffButton, 0xff101010, 0xffaaaaaa);
    addSwitch (onOffButton, state, slot.onOffIndex());
}

void EffectSlotPanel::addEffectMenu()
{
    menuLook.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xaa000000));
    menuLook.setColour (juce::PopupMenu::textColourId, juce::Colour (0x85ffffff));
    menuLook.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xddffffff));
    menuLook.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xa01a8cff));

    for (int type = 0; type <= EffectType::highestValue; ++type)
        effectMenu.addItem (EffectListEntry::of (type).menuCaption, type + 1);

    effectMenu.setComponentID ("fxmenu");
    effectMenu.setLookAndFeel (&menuLook);
    effectMenu.setColour (juce::ComboBox::textColourId, inkColour.withAlpha (0.9f));
    effectMenu.setJustificationType (juce::Justification::left);
    effectMenu.addListener (this);
    addAndMakeVisible (effectMenu);
}

void EffectSlotPanel::addFunctionButtons (juce::AudioProcessorValueTreeState& state, SlotAddress slot)
{
    auto& [first, second, third, last] = functionButtons;

    first.setName ("FX Button1");
    first.setComponentID ("sync");
    first.setLookAndFeel (&firstButtonLook);
    first.addListener (this);
    last.setLookAndFeel (&lastButtonLook);

    for (auto* button : { &first, &last })
        setTextColours (*button, 0xff121212, 0xffbbbbbb);

    for (auto* button : { &second, &third })
    {
        button->setLookAndFeel (&plusMinusLook);
        button->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffcccccc));
        setTextColours (*button, 0xffdddddd, 0xff585858);
    }

    for (size_t i = 0; i < functionButtons.size(); ++i)
        addSwitch (functionButtons[i], state, slot.controlIndex (EffectControls::button1 + (int) i));
}

void EffectSlotPanel::addArrows()
{
    leftArrow.setComponentID ("left");
    rightArrow.setComponentID ("right");

    for (auto* arrow : { &leftArrow, &rightArrow })
    {
        arrow->setLookAndFeel (&arrowLook);
        arrow->setColour (juce::TextButton::buttonOnColourId, juce::Colours::black);
        arrow->addListener (this);
        addAndMakeVisible (arrow);
    }
}

void EffectSlotPanel::addSwitch (juce::Button& button, juce::AudioProcessorValueTreeState& state, int parameterIndex)
{
    button.setClickingTogglesState (true);
    button.setColour (juce::TextButton::buttonColourId, inkColour);
    addChildComponent (button);
    buttonAttachments.push_back (std::make_unique<ButtonAttachment> (state, parameterId (parameterIndex), button));
}

//==============================================================================
void EffectSlotPanel::comboBoxChanged (juce::ComboBox*)
{
    typeAttachment.choose (effectMenu.getSelectedItemIndex());
}

void EffectSlotPanel::buttonClicked (juce::Button* button)
{
    const auto type = getType();

    if (button == &leftArrow)
        typeAttachment.choose (type > 0 ? type - 1 : EffectType::count - 1);
    else if (button == &rightArrow)
        typeAttachment.choose ((type + 1) % EffectType::count);
    else
        followSyncButton();
}

void EffectSlotPanel::handleSlotMessage (const juce::String& argument)
{
    if (argument != "0")
    {
        typeAttachment.applyDefaults();
        setDoubleClickValues();
    }
}

void EffectSlotPanel::followSyncButton()
{
    knobs.front().setSyncMode (functionButtons.front().getToggleState());
}

void EffectSlotPanel::setDoubleClickValues()
{
    for (size_t i = 0; i < knobs.size(); ++i)
        setDoubleClickValue (knobs[i], (double) getRow().knobs[i].defaultValue);
}

//==============================================================================
void EffectSlotPanel::showType()
{
    const auto& row = getRow();

    effectMenu.setSelectedItemIndex (getType(), juce::dontSendNotification);
    onOffButton.setVisible (row.isEffect());

    for (size_t i = 0; i < knobs.size(); ++i)
        knobs[i].setRole (row.knobs[i]);

    for (size_t i = 0; i < functionButtons.size(); ++i)
    {
        functionButtons[i].setButtonText (row.buttons[i].caption);
        functionButtons[i].setVisible (row.buttons[i].isShown());
    }

    recolourForType();
    layoutForType();
    repaint();
}

void EffectSlotPanel::recolourForType()
{
    const auto& row = getRow();
    const auto highlight = row.colour.brighter (0.4f);

    for (auto& knob : knobs)
        knob.setColour (juce::Slider::thumbColourId, highlight);

    for (auto* button : { &functionButtons.front(), &functionButtons.back() })
        button->setColour (juce::TextButton::buttonOnColourId, highlight);

    onOffButton.setColour (juce::TextButton::buttonOnColourId, row.colour);
    effectMenu.setColour (juce::ComboBox::backgroundColourId, row.isEffect() ? row.colour : juce::Colour (0xff757575));

    for (auto* arrow : { &leftArrow, &rightArrow })
    {
        arrow->setColour (juce::TextButton::buttonColourId, row.isEffect() ? row.colour : idleButtonColour);
        setTextColours (*arrow, 0xffaaaaaa, row.isEffect() ? 0xff121212 : 0xff000000);
    }
}

//==============================================================================
juce::Rectangle<int> EffectSlotPanel::inTopRow (int x, int width) const
{
    return { x, std::max (1, proportionOfHeightInt (0.043f)), width, getTopRowHeight() };
}

void EffectSlotPanel::layOutControls (float switchX, float menuX)
{
    const auto gap = [this] (float fraction) { return std::max (1, proportionOfWidthInt (fraction)); };
    const auto arrowWidth = proportionOfWidthInt (0.055f);

    onOffButton.setBounds (inTopRow (proportionOfWidthInt (switchX), proportionOfWidthInt (0.12f)));
    effectMenu.setBounds (inTopRow (proportionOfWidthInt (menuX), proportionOfWidthInt (0.35f)));
    leftArrow.setBounds (inTopRow (effectMenu.getRight() + gap (0.018f), arrowWidth));
    rightArrow.setBounds (inTopRow (leftArrow.getRight() + gap (0.013f), arrowWidth));

    const auto knobSize = proportionOfWidthInt (0.188f);
    auto x = proportionOfWidthInt (0.0138f);

    for (auto& knob : knobs)
    {
        knob.setBounds (x, proportionOfHeightInt (0.28f), knobSize, knobSize);
        x += knobSize + gap (0.005f);
    }

    layoutForType();
}

void EffectSlotPanel::layoutForType()
{
    const auto width = truncated (0.13f, getWidth());

    for (size_t i = 0; i < functionButtons.size(); ++i)
    {
        if (const auto& button = getRow().buttons[i]; button.isShown())
        {
            const auto centreX = knobs[(size_t) button.underKnob - 1].getBounds().getCentreX();
            functionButtons[i].setBounds (centreX - width / 2, truncated (0.82f, getHeight()), width,
                                          truncated (0.14f, getHeight()));
        }
    }
}

//==============================================================================
void EffectSlotPanel::paint (juce::Graphics& g)
{
    const auto& row = getRow();

    g.fillAll (row.colour);
    g.setColour (row.colour.darker (0.5f));
    g.fillRect (getLocalBounds().removeFromBottom (getBodyHeight()));

    if (! row.isEffect())
        paintPlaceholder (g);
}

void EffectSlotPanel::paintPlaceholder (juce::Graphics& g) const
{
    const auto box = getLocalBounds()
                         .reduced (proportionOfWidthInt (0.16f), proportionOfHeightInt (0.22f))
                         .withTrimmedTop (proportionOfHeightInt (0.2f));

    // JUCE never gets to the end of a path with dashes of no length.
    const auto dashLength = std::max (1.0f, proportionOfWidthFloat (0.012f));
    const std::array dashAndGap { dashLength, dashLength };

    juce::Path outline, dashes;
    outline.addRoundedRectangle (box, 4.0f);
    juce::PathStrokeType (1.0f).createDashedStroke (dashes, outline, dashAndGap.data(), (int) dashAndGap.size());

    g.setColour (juce::Colour (0xdd5d5d5d));
    g.fillPath (dashes);
    drawCaption (g, "Select an effect", juce::Colour (0xff5d5d5d), box, 0.58f, 0.3f);
}

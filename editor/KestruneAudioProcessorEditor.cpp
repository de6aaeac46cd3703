/*
 * Opens the plug-in's window, carries what happens in it to the processor, and brings the
 * processor's news back to the panel. Clicks and label edits arrive through the listeners that the
 * constructor hands to the panel, and are told apart by component ID. In the other direction, a
 * shared text value carries messages and a repeating timer fetches the meter levels. The panel
 * must exist before the first size is set, because resizing lays it out.
 */
#include "editor/KestruneAudioProcessorEditor.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "editor/Kestrune_GuiMain.h"
#include "editor/StrandedEvents.h"

namespace
{
constexpr int meterIntervalMs = 80;
// Counted from the latest resize, since resized() starts the timer afresh: a drag without a pause
// saves one size, 300 ms after it ends.
constexpr int saveSizeAfterResizeMs = 300;

// Each colour is alpha, red, green and blue: the popup menu's alpha of 0xd0 makes its background
// about 82 % opaque.
constexpr std::pair<int, juce::uint32> mainLookAndFeelColours[] {
    { juce::TooltipWindow::backgroundColourId, 0xff000000 },
    { juce::TooltipWindow::outlineColourId, 0xffaaaaaa },
    { juce::TooltipWindow::textColourId, 0xffdddddd },
    { juce::AlertWindow::backgroundColourId, 0xff222222 },
    { juce::AlertWindow::textColourId, 0xcccccccc },
    { juce::AlertWindow::outlineColourId, 0xff707070 },
    { juce::TextButton::buttonOnColourId, 0xffcccccc },
    { juce::TextButton::buttonColourId, 0xff303030 },
    { juce::TextButton::textColourOnId, 0xff121212 },
    { juce::TextButton::textColourOffId, 0xff9f9f9f },
    { juce::PopupMenu::backgroundColourId, 0xd0000000 },
    { juce::PopupMenu::textColourId, 0x85ffffff },
    { juce::PopupMenu::highlightedTextColourId, 0xddffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xa01a8cff },

    // For JUCE's own file dialog, which stands in where the desktop has none.
    { juce::FileBrowserComponent::currentPathBoxBackgroundColourId, 0xff121212 },
    { juce::FileBrowserComponent::filenameBoxBackgroundColourId, 0xff121212 },
    { juce::ListBox::backgroundColourId, 0xff121212 },
    { juce::DirectoryContentsDisplayComponent::highlightColourId, 0xa01a8cff },
};
} // namespace

// The message value is shared, not copied: a juce::Value built from another refers to the same
// source, so a text set on the processor's side reaches valueChanged() here, and clearing it here
// clears it there.
KestruneAudioProcessorEditor::KestruneAudioProcessorEditor (KestruneAudioProcessor& owner)
    : AudioProcessorEditor (owner), processor (owner), guiMessageValue (owner.getGuiMessageValue())
{
    for (const auto& [id, colour] : mainLookAndFeelColours)
        mainLookAndFeel.setColour (id, juce::Colour (colour));

    // The look is declared before the tooltip window in the class, and so outlives it.
    tooltipWindow.setLookAndFeel (&mainLookAndFeel);
    setOpaque (true);

    // Both listeners are private bases, so the conversion has to happen here, inside the class;
    // std::make_unique could not make it from *this.
    juce::Button::Listener& buttonListener = *this;
    juce::Label::Listener& labelListener = *this;
    mainPanel =
        std::make_unique<Kestrune_GuiMain> (processor, buttonListener, labelListener, processor.getPresetNameValue());
    // With true, clicks on nested children are reported too, so a right click on a widget deep in
    // the panel still reaches mouseDown().
    mainPanel->addMouseListener (this, true);
    addAndMakeVisible (*mainPanel);

    // A message that the last editor left unread would swallow the next one like it.
    guiMessageValue = juce::String();
    guiMessageValue.addListener (this);

    // Runs resized() at once, which uses mainPanel, so this cannot move above the panel's
    // creation.
    setUpWindowSize();
    startTimer (meterTimer, meterIntervalMs);
}

KestruneAudioProcessorEditor::~KestruneAudioProcessorEditor()
{
    // MultiTimer is a base and outlives mainPanel, which the meter job uses, so the timers stop
    // before the members go.
    for (const auto timerId : { meterTimer, presetGateTimer, windowSizeTimer })
        stopTimer (timerId);

    // Menus are windows of their own, drawn with looks that are about to go.
    juce::PopupMenu::dismissAllActiveMenus();
    processor.endOpenGestures();
}

//==============================================================================
void KestruneAudioProcessorEditor::setUpWindowSize()
{
    // About 1.6, so a stored width of 1000 gives a height of 625. Widths from 471 (0.4 x 1179, cut
    // to an integer) to 9432 are accepted; 470 leads to the default size.
    constexpr auto aspectRatio = referenceWidth / referenceHeight;
    constexpr auto smallestScale = 0.4f, largestScale = 8.0f;
    constexpr auto minWidth = (int) (smallestScale * referenceWidth), maxWidth = (int) (largestScale * referenceWidth);

    // The settings file may hold anything. The height follows from the width, and an impossible width is passed over.
    if (const auto width = processor.getWindowWidth(); width >= minWidth && width <= maxWidth)
        setSize (width, juce::roundToInt ((float) width / aspectRatio));
    else
        resetWindowSize();

    setResizable (true, true);
    // The same width limits as above, so that a width the user can drag to is one that the next
    // opening accepts.
    getConstrainer()->setSizeLimits (minWidth, (int) (smallestScale * referenceHeight), maxWidth,
                                     (int) (largestScale * referenceHeight));
    getConstrainer()->setFixedAspectRatio (aspectRatio);
}

void KestruneAudioProcessorEditor::resetWindowSize()
{
    setSize (PluginSettingState::defaultWindowWidth, PluginSettingState::defaultWindowHeight);
}

void KestruneAudioProcessorEditor::resized()
{
    mainPanel->setBounds (getLocalBounds());
    // The size set while the window opens passes through here as well, so it is saved too.
    startTimer (windowSizeTimer, saveSizeAfterResizeMs);
}

void KestruneAudioProcessorEditor::paint (juce::Graphics& g)
{
    // setOpaque (true) promises JUCE that the whole area gets painted, so the fill has to stay
    // although the panel covers it.
    g.fillAll (juce::Colours::white);
}

//==============================================================================
void KestruneAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // Ctrl with the left button counts as a right click. The event may come from a child, whereas
    // the bounds are the editor's own.
    if (event.mods.isRightButtonDown() || event.mods.isCtrlDown())
        processor.showContextMenu (event, getLocalBounds());
}

// Whatever is not one of the header's IDs is taken for a band's switch, and one that matches no
// band either changes nothing. A new header button therefore needs its own branch before the last.
void KestruneAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    const auto& id = button->getComponentID();

    if (id == HeaderId::undo)
        processor.undo();
    else if (id == HeaderId::redo)
        processor.redo();
    else if (id == HeaderId::compare)
        toggleSnapshot();
    else if (id == HeaderId::copySnapshot)
        processor.copySnapshot();
    else if (id == HeaderId::menu)
        openMainMenu (*button);
    else if (id == HeaderId::preset)
        openPresetMenu (*button);
    else if (id == HeaderId::previousPreset)
        stepToPreset (Direction::previous);
    else if (id == HeaderId::nextPreset)
        stepToPreset (Direction::next);
    else
        applySoloAndMuteRules (*button);
}

void KestruneAudioProcessorEditor::toggleSnapshot()
{
    const auto isOnA = processor.getSnapshotIndex() == VnParamBase::snapshotA;

    // While the state is busy the click is dropped, not kept for later.
    if (! processor.isStateBusy())
        processor.switchSnapshot (isOnA ? VnParamBase::snapshotB : VnParamBase::snapshotA);
}

void KestruneAudioProcessorEditor::openMainMenu (juce::Button& button)
{
    showMainMenu (getLocalBounds(), button,
                  [this, &button] (int itemId)
                  {
                      // An ID of 0 or less runs no command, but the button leaves its pressed look
                      // in either case.
                      if (itemId > 0)
                          performMenuCommand (itemId);

                      button.setState (juce::Button::buttonNormal);
                  });
}

void KestruneAudioProcessorEditor::openPresetMenu (juce::Button& button)
{
    showPresetMenu (getLocalBounds(), button, processor.getPresetLocation(),
                    [this] (int itemId)
                    {
                        if (itemId > 0)
                        {
                            performMenuCommand (itemId);
                            unfocusAllComponents();
                        }
                    });
}

void KestruneAudioProcessorEditor::applySoloAndMuteRules (const juce::Button& button)
{
    // An attachment reports every change of its switch as a click, but what is restored must stay as it was stored.
    // A real click has changed the parameter by now.
    const auto wasSwitched = [&] (int band, BandControl control)
    {
        const auto index = ParameterIndex::ofBand (band, control);
        // The switches carry their parameter's ID, which links a button to its band and control
        // without a pointer.
        return button.getComponentID() == parameterId (index) && ! processor.holdsRestoredValue (index);
    };

    for (int band = 0; band < numBands; ++band)
    {
        // The toggle has already flipped when the click is reported, so its state is the new
        // setting.
        if (wasSwitched (band, BandControl::mute))
            processor.setBandMute (band, button.getToggleState());
        else if (wasSwitched (band, BandControl::solo))
            processor.setBandSolo (band, button.getToggleState());
    }
}

void KestruneAudioProcessorEditor::labelTextChanged (juce::Label* slotOrderLabel)
{
    // The label's component ID names the band. A text that begins with no number is passed on as
    // 0.
    for (int band = 0; band < numBands; ++band)
        if (slotOrderLabel->getComponentID() == bandWord (band))
            processor.setSlotOrder (band, slotOrderLabel->getText().getIntValue());
}

void KestruneAudioProcessorEditor::valueChanged (juce::Value&)
{
    // "master_fxslot_x" becomes "master", "fxslot" and "x". An underscore between double quotes
    // does not split, and a missing word reads as an empty string.
    const auto words = juce::StringArray::fromTokens (guiMessageValue.toString(), "_", "\"");

    if (words.isEmpty())
        return;

    mainPanel->routeGuiMessage (words[0], words[1], words[2]);
    // A juce::Value reports changes only, so the text is cleared to let the same message count
    // again. The clearing itself calls this method once more, which then ends at the check for no
    // words.
    guiMessageValue = juce::String();
}

void KestruneAudioProcessorEditor::timerCallback (int timerId)
{
    // JUCE's timers repeat until stopped; this is what makes the jobs other than the meters run
    // once per start.
    if (timerId != meterTimer)
        stopTimer (timerId);

    switch (timerId)
    {
        case meterTimer:
            mainPanel->setMeterLevels (processor.getMeterLevels());
            deliverStrandedEvents();
            break;

        case presetGateTimer: presetLoadAllowed = true; break;
        case windowSizeTimer: processor.setWindowSize (getWidth(), getHeight()); break;
    }
}

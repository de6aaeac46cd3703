#pragma once

#include "core/KestruneAudioProcessor.h"
#include "editor/ModalDialogs.h"
#include "editor/VnMainMenuHandler.h"
#include "lookandfeel/DefaultLookScope.h"
#include "lookandfeel/Kestrune_CLAF_Main.h"

class Kestrune_GuiMain;

/** The plug-in's window. It owns the component tree and passes on to the processor whatever is not a plain parameter
    change: the header's buttons, solo and mute, slot moves, right clicks and menu commands. Message thread only.
*/
class KestruneAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                           public VnMainMenuHandler,
                                           private juce::Button::Listener,
                                           private juce::Label::Listener,
                                           public juce::MultiTimer,
                                           private juce::AsyncUpdater,
                                           private juce::Value::Listener
{
public:
    explicit KestruneAudioProcessorEditor (KestruneAudioProcessor&);
    ~KestruneAudioProcessorEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The multi-timer's jobs. All but the first run once per start. */
    enum TimerId
    {
        meterTimer = 0,
        presetGateTimer = 2,
        windowSizeTimer = 3
    };

private:
    void buttonClicked (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;
    void timerCallback (int timerId) override;
    void valueChanged (juce::Value&) override;

    void setUpWindowSize();
    void resetWindowSize();
    void toggleSnapshot();
    void openMainMenu (juce::Button&);
    void openPresetMenu (juce::Button&);
    void applySoloAndMuteRules (const juce::Button&);

    // In MenuCommands.cpp:
    void performMenuCommand (int itemId);
    void initializeSound();
    void openPresetFolder();
    void savePreset();
    void savePresetAs();
    bool writePreset (const juce::File&);
    void stepToPreset (Direction);
    void requestPreset (int itemId);
    void handleAsyncUpdate() override;
    void loadPreset (int itemId);
    void setCurrentPreset (const juce::File&);

    static constexpr float referenceWidth = 1179.0f, referenceHeight = 737.0f;

    KestruneAudioProcessor& processor;
    Kestrune_CLAF_Main mainLookAndFeel;
    const DefaultLookScope defaultLookScope { mainLookAndFeel };
    std::unique_ptr<Kestrune_GuiMain> mainPanel;
    juce::TooltipWindow tooltipWindow;
    ModalDialogs dialogs { *this };
    juce::Value guiMessageValue;

    bool presetLoadAllowed = true;
    int pendingPresetIndex = -1;
    juce::File refusedPreset; // until another becomes current; stepping goes on from here and not into it again

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestruneAudioProcessorEditor)
};

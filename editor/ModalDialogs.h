#pragma once

#include "core/state/PluginSettingState.h"

/** The editor's alerts and file dialogs. Each is modal to the user, but showing it returns at once.

    The host may close the editor at any time. Whatever is open then goes with this object, and no callback follows.
    Message thread only.
*/
class ModalDialogs
{
public:
    /** Alerts appear over this component and in its look. */
    explicit ModalDialogs (juce::Component& editor) : owner (editor) {}
    ~ModalDialogs();

    void showMessage (const juce::String& message);
    void askToOverwrite (const juce::File&, std::function<void()> onAgreed);

    /** The dialog itself asks before it returns a file that exists. */
    void chooseFileToSave (const juce::String& title, const juce::File& startFolder, const juce::String& pattern,
                           std::function<void (const juce::File&)> onChosen);

    void choosePresetFolder (PluginSettingState&);

private:
    void showAlert (const juce::String& message, const juce::StringArray& buttons, std::function<void()> onAgreed);

    /** Makes the editor modal to the user and opens a file dialog, or leaves the editor as it was. */
    void blockInputWhileOpen (const std::function<void()>& openDialog);

    juce::Component& owner;
    juce::Component inputBlocker; // modal during a file dialog, which on Linux may be another program's window
    std::unique_ptr<juce::FileChooser> fileDialog;
    std::unique_ptr<juce::AlertWindow> alert;
};

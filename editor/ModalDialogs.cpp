#include "editor/ModalDialogs.h"

ModalDialogs::~ModalDialogs()
{
    // JUCE's own file dialog may have an alert open above it, which nothing else would close.
    if (inputBlocker.isCurrentlyModal (false))
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}

void ModalDialogs::showMessage (const juce::String& message)
{
    showAlert (message, { "OK" }, nullptr);
}

void ModalDialogs::askToOverwrite (const juce::File& file, std::function<void()> onAgreed)
{
    showAlert (file.getFileName().quoted() + " already exists.\nDo you want to overwrite it?",
               { "Overwrite", "Cancel" }, std::move (onAgreed));
}

void ModalDialogs::showAlert (const juce::String& message, const juce::StringArray& buttons,
                              std::function<void()> onAgreed)
{
    // JUCE narrows an alert until its last two lines are alike in length. Blank ones leave the message's lines whole.
    const auto text = message + "\n\n";

    alert.reset (owner.getLookAndFeel().createAlertWindow ({}, text, buttons[0], buttons[1], {},
                                                           juce::MessageBoxIconType::NoIcon, buttons.size(), &owner));

    const auto onClosed = [this, shown = juce::Component::SafePointer (alert.get()), onAgreed] (int result)
    {
        if (shown == nullptr)
            return;

        alert.reset();

        // Only the first of two buttons gives a result other than 0.
        if (result != 0)
            onAgreed();
    };

    alert->enterModalState (true, juce::ModalCallbackFunction::create (onClosed));
}

void ModalDialogs::chooseFileToSave (const juce::String& title, const juce::File& startFolder,
                                     const juce::String& pattern, std::function<void (const juce::File&)> onChosen)
{
    using Browser = juce::FileBrowserComponent;

    blockInputWhileOpen (
        [&]
        {
            fileDialog = std::make_unique<juce::FileChooser> (title, startFolder, pattern);
            fileDialog->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                                     [this, onChosen] (const juce::FileChooser& dialog)
                                     {
                                         inputBlocker.exitModalState (0);

                                         if (dialog.getResult() != juce::File())
                                             onChosen (dialog.getResult());
                                     });
        });
}

void ModalDialogs::choosePresetFolder (PluginSettingState& settings)
{
    blockInputWhileOpen ([&]
                         { fileDialog = settings.choosePresetFolder ([this] { inputBlocker.exitModalState (0); }); });
}

void ModalDialogs::blockInputWhileOpen (const std::function<void()>& openDialog)
{
    inputBlocker.enterModalState (false);

    // A dialog that could not be opened, for want of memory, would otherwise leave the editor blocked for good.
    try
    {
        openDialog();
    }
    catch (...)
    {
        fileDialog.reset();
        inputBlocker.exitModalState (0);
        throw;
    }
}

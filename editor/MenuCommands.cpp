/*  What the editor does for the items of the main menu and the preset menu. */

#include "core/state/XmlStorage.h"
#include "editor/KestruneAudioProcessorEditor.h"

namespace
{
// Counted from the end of a load, not from the request that led to it.
constexpr int shortestTimeBetweenLoadsMs = 250;

constexpr auto aboutText = "Kestrune by Vornkel\n"
                           " \n"
                           "VST is a trademark of Steinberg Media Technologies GmbH\n"
                           "Audio Units is a trademark of Apple Inc";

/** The preset folder does not exist until it is first needed. */
bool ensureFolderExists (const juce::File& folder)
{
    // createDirectory also succeeds for a folder that is already there, so this can be called
    // before each use.
    return folder != juce::File() && folder.createDirectory().wasOk() && folder.isDirectory();
}

void openInFileManager (const juce::File& folder)
{
#if JUCE_LINUX
    // JUCE would put the path into a shell command as it stands, where a name with "$(...)" in it runs.
    const auto path = juce::URL::addEscapeChars (folder.getFullPathName(), true, false).replace ("%2F", "/");
    juce::Process::openDocument ("file://" + path, {});
#else
    folder.startAsProcess();
#endif
}
} // namespace

// Commands and presets share one range of ids: whatever matches no case is requested as a preset.
// A new command therefore needs its own case here.
void KestruneAudioProcessorEditor::performMenuCommand (int itemId)
{
    switch (const auto command = (Command) itemId)
    {
        case Command::save: savePreset(); break;
        case Command::saveAs: savePresetAs(); break;
        case Command::initialize: initializeSound(); break;
        case Command::setPresetFolder: dialogs.choosePresetFolder (processor); break;
        case Command::openPresetFolder: openPresetFolder(); break;
        case Command::resetWindowSize: resetWindowSize(); break;
        case Command::visitHomePage:
        case Command::visitManual:
        case Command::reportBug: clickWebLink (command); break;
        case Command::about: dialogs.showMessage (aboutText); break;
        default: requestPreset (itemId); break;
    }
}

void KestruneAudioProcessorEditor::initializeSound()
{
    processor.initializeAllParameters();
    processor.setPresetName ("init*");
    processor.initializeSnapshots();
    processor.setSnapshotIndex (VnParamBase::snapshotA);
    // With no current file, the next save asks for a name and cannot overwrite the preset that was
    // loaded before.
    setCurrentPreset ({});
}

void KestruneAudioProcessorEditor::openPresetFolder()
{
    if (const auto folder = processor.getPresetLocation(); ensureFolderExists (folder))
        openInFileManager (folder);
}

void KestruneAudioProcessorEditor::setCurrentPreset (const juce::File& file)
{
    // Loads and saves that succeed both end here. Forgetting the refused file makes the next step
    // start from the current preset again.
    processor.setCurrentPresetFile (file);
    refusedPreset = juce::File();
}

//==============================================================================
void KestruneAudioProcessorEditor::savePreset()
{
    if (const auto file = processor.getCurrentPresetFile(); file != juce::File())
        writePreset (file);
    else
        savePresetAs();
}

void KestruneAudioProcessorEditor::savePresetAs()
{
    const auto onChosen = [this] (const juce::File& chosen)
    {
        // The extension is added, not exchanged: a typed "Lead.v2" keeps its ".v2" and gets the
        // preset extension after it.
        const auto file = chosen.hasFileExtension (presetExtension)
                              ? chosen
                              : juce::File (chosen.getFullPathName() + presetExtension);

        // Holds its own copy of the file, because the overwrite alert may call it after onChosen
        // has returned. The folder is remembered only once the write has succeeded.
        const auto write = [this, file]
        {
            if (writePreset (file))
                processor.setLastPresetFolder (file.getParentDirectory());
        };

        // The dialog has asked only about the name as it was typed.
        if (file != chosen && file.exists())
            dialogs.askToOverwrite (file, write);
        else
            write();
    };

    auto startFolder = processor.getLastPresetFolder();

    if (startFolder == juce::File())
    {
        startFolder = processor.getPresetLocation();
        ensureFolderExists (startFolder);
    }

    dialogs.chooseFileToSave ("save preset as...", startFolder, presetPattern, onChosen);
}

// Returns whether the file was written. After a failure the old name is back, and the current file
// is still the one from before.
bool KestruneAudioProcessorEditor::writePreset (const juce::File& file)
{
    // The name is part of what is written, so it has to change before the outcome is known.
    const auto previousName = processor.getPresetName();
    processor.setPresetName (file.getFileNameWithoutExtension());

    if (! XmlStorage::writeFile (*processor.createStateXml(), file))
    {
        processor.setPresetName (previousName);
        dialogs.showMessage ("The preset could not be saved.\n" + file.getFullPathName());
        return false;
    }

    setCurrentPreset (file);
    return true;
}

//==============================================================================
void KestruneAudioProcessorEditor::stepToPreset (Direction direction)
{
    // A refused file never becomes the current one, so stepping from the current preset would meet
    // it again each time. With A loaded and B unreadable, the first step forward tries B and the
    // second starts from B and reaches C.
    const auto origin = refusedPreset != juce::File() ? refusedPreset : processor.getCurrentPresetFile();

    if (const auto itemId = stepPreset (direction, origin, processor.getPresetLocation()); itemId > 0)
        requestPreset (itemId);
}

void KestruneAudioProcessorEditor::requestPreset (int itemId)
{
    // A request that comes while the gate is closed is dropped, not kept for later. Of several
    // that come before the update runs, the last one wins, since they share one index and one
    // pending update.
    if (presetLoadAllowed)
    {
        pendingPresetIndex = itemId;
        triggerAsyncUpdate();
    }
}

void KestruneAudioProcessorEditor::handleAsyncUpdate()
{
    presetLoadAllowed = false;

    // A load that finds no memory opens the gate again at once: its timer would never be started.
    try
    {
        // The index is taken out before the load starts, so it is back at -1 even if the load
        // throws.
        loadPreset (std::exchange (pendingPresetIndex, -1));
    }
    catch (...)
    {
        presetLoadAllowed = true;
        throw;
    }
}

void KestruneAudioProcessorEditor::loadPreset (int itemId)
{
    const auto file = getPresetFile (itemId);

    if (const auto state = XmlStorage::readFile (file); XmlStorage::hasRootTag (state.get()))
    {
        processor.raiseLoadNotification();
        processor.applyStateXml (state.get());
        setCurrentPreset (file);
    }
    else
    {
        // The sound and the current file stay as they were; only stepToPreset makes use of this
        // file.
        refusedPreset = file;
    }

    // Started for a refused file too, as handleAsyncUpdate has closed the gate in either case.
    startTimer (presetGateTimer, shortestTimeBetweenLoadsMs);
}

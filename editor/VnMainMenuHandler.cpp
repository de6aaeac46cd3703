/*
 * Builds the main menu and the preset menu, shows them under a button and hands the chosen item's
 * ID to a callback. A preset ID is a position in presetFiles plus one, so updatePresetFiles() and
 * buildPresetMenu() must go through the folders in the same order. Showing the preset menu and
 * stepping both update the list first, so an ID holds only until the list next changes.
 */
#include "editor/VnMainMenuHandler.h"

namespace
{
constexpr std::pair<int, juce::uint32> popupMenuLookAndFeelColours[] {
    { juce::PopupMenu::backgroundColourId, 0xd0000000 },
    { juce::PopupMenu::textColourId, 0x85ffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xa01a8cff },
    { juce::PopupMenu::highlightedTextColourId, 0xddffffff },
    { juce::PopupMenu::headerTextColourId, 0xff121212 },
};

// Sizes follow the editor: at 1000 by 600, a fraction of 0.23 gives a menu at least 230 pixels
// wide with items 24 pixels high.
void showUnder (juce::Button& target, juce::PopupMenu menu, juce::Rectangle<int> editorBounds, float widthFraction,
                int maximumNumColumns, VnMainMenuHandler::MenuCallback callback)
{
    const auto editorSize = editorBounds.toFloat();
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (target)
                             .withMinimumWidth (juce::roundToInt (widthFraction * editorSize.getWidth()))
                             .withStandardItemHeight (juce::roundToInt (0.04f * editorSize.getHeight()))
                             .withMaximumNumColumns (maximumNumColumns);

    // The call returns before anything is chosen, so the lambda keeps its own copy of the callback
    // and holds the button by a pointer that turns null when the button is deleted.
    menu.showMenuAsync (options,
                        [button = juce::Component::SafePointer (&target), callback] (int itemId)
                        {
                            if (button != nullptr)
                                callback (itemId);
                        });
}
} // namespace

VnMainMenuHandler::VnMainMenuHandler()
    : webLinks { { { "Home", juce::URL ("https://vornkel.example/") },
                   { "Manual", juce::URL ("https://vornkel.example/kestrune/manual") },
                   { "Contact", juce::URL ("https://vornkel.example/contact") } } }
{
    for (const auto& [id, colour] : popupMenuLookAndFeelColours)
        popupMenuLookAndFeel.setColour (id, juce::Colour (colour));
}

void VnMainMenuHandler::clickWebLink (Command command)
{
    // The three link commands have consecutive values in the order of webLinks, so reportBug gives
    // 100000010 - 100000008 = 2, the contact page. A new link needs its command and its array
    // entry in matching places.
    webLinks[(size_t) command - (size_t) Command::visitHomePage].triggerClick();
}

//==============================================================================
juce::PopupMenu VnMainMenuHandler::buildMainMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&popupMenuLookAndFeel);

    menu.addItem ((int) Command::save, "Save");
    menu.addItem ((int) Command::saveAs, "Save as...");
    menu.addSeparator();
    menu.addItem ((int) Command::initialize, "Initialize");
    menu.addSeparator();
    menu.addItem ((int) Command::setPresetFolder, "Set Preset Folder Location");
    menu.addItem ((int) Command::openPresetFolder, "Open Preset Folder");
    menu.addSeparator();
    menu.addItem ((int) Command::resetWindowSize, "Reset Window Size");
    menu.addSeparator();
    menu.addItem ((int) Command::visitHomePage, "Visit Vornkel");
    menu.addItem ((int) Command::visitManual, "Go to Manual Page");
    menu.addItem ((int) Command::reportBug, "Bug Report");
    menu.addSeparator();
    menu.addItem ((int) Command::about, "About");
    return menu;
}

void VnMainMenuHandler::showMainMenu (juce::Rectangle<int> editorBounds, juce::Button& target, MenuCallback callback)
{
    showUnder (target, buildMainMenu(), editorBounds, 0.23f, 16, std::move (callback));
}

//==============================================================================
void VnMainMenuHandler::showPresetMenu (juce::Rectangle<int> editorBounds, juce::Button& target,
                                        const juce::File& folder, MenuCallback callback)
{
    showUnder (target, rebuildPresetList (folder), editorBounds, 0.2f, 8, std::move (callback));
}

juce::PopupMenu VnMainMenuHandler::rebuildPresetList (const juce::File& folder)
{
    updatePresetFiles (folder);

    juce::PopupMenu menu;
    menu.setLookAndFeel (&popupMenuLookAndFeel);

    if (folder != juce::File())
        buildPresetMenu (menu);

    return menu;
}

void VnMainMenuHandler::updatePresetFiles (const juce::File& folder)
{
    if (folder == juce::File())
    {
        // An unset folder empties both lists, so every ID then gives juce::File() and stepPreset()
        // returns 0.
        presetList = {};
        presetFiles.clear();
        return;
    }

    // When update() returns false, presetFiles stays as it is, and so do the files behind earlier
    // IDs.
    if (! presetList.update (folder))
        return;

    presetFiles.clearQuick();

    // The sub-folders' presets go in before the root's, as in buildPresetMenu(); another order
    // here would make a menu item stand for a different file.
    for (const auto& subFolder : presetList.getSubFolders())
        presetFiles.addArray (subFolder.presets);

    presetFiles.addArray (presetList.getRootPresets());
}

void VnMainMenuHandler::buildPresetMenu (juce::PopupMenu& menu)
{
    // The count runs on through all sub-menus and the root. With folders of 3 and 2 presets and 4
    // in the root, the IDs are 1 to 3, 4 to 5 and 6 to 9, for the indexes 0 to 8 in presetFiles.
    int itemId = 0;

    // Folders of every depth stand side by side, each under its own name, and then come the root's own presets.
    for (const auto& subFolder : presetList.getSubFolders())
    {
        juce::PopupMenu subMenu;

        for (const auto& file : subFolder.presets)
            subMenu.addItem (++itemId, file.getFileNameWithoutExtension());

        menu.addSubMenu (subFolder.file.getFileName(), subMenu);
    }

    for (const auto& file : presetList.getRootPresets())
        menu.addItem (++itemId, file.getFileNameWithoutExtension());

    if (const auto note = cutNote (presetList.getCut()); note.isNotEmpty())
    {
        menu.addSeparator();
        menu.addItem (cutNoteItemId, note, false);
    }
}

juce::String VnMainMenuHandler::cutNote (PresetFolderList::Cut cut)
{
    using Cut = PresetFolderList::Cut;

    switch (cut)
    {
        case Cut::depth:
            return "Folders deeper than " + juce::String (PresetFolderList::deepestLevel) + " are left out";
        case Cut::folders:
            return "Only the first " + juce::String (PresetFolderList::mostFolders) + " folders are listed";
        case Cut::presets:
            return "Only the first " + juce::String (PresetFolderList::mostPresets) + " presets are listed";
        case Cut::names:
            return "Only the first " + juce::String (PresetFolderList::mostNamesRead) + " files are looked at";
        case Cut::none: break;
    }

    // An empty result makes buildPresetMenu() add neither separator nor note.
    return {};
}

int VnMainMenuHandler::stepPreset (Direction direction, const juce::File& currentFile, const juce::File& folder)
{
    updatePresetFiles (folder);

    if (presetFiles.isEmpty())
        return 0;

    // The current file sets the starting point if it is listed. Otherwise the index of the last
    // step stays; it begins at -1, from which next leads to the first file and previous to the
    // last.
    if (const auto found = presetFiles.indexOf (currentFile); found >= 0)
        currentPresetIndex = found;

    const auto last = presetFiles.size() - 1;

    // Both directions wrap round. With 5 files, next from index 4 goes to 0 and returns ID 1, and
    // previous from 0 goes to 4 and returns ID 5.
    if (direction == Direction::next)
        currentPresetIndex = currentPresetIndex < last ? currentPresetIndex + 1 : 0;
    else
        currentPresetIndex = currentPresetIndex > 0 ? currentPresetIndex - 1 : last;

    // The list may have shrunk since the last step.
    return currentPresetIndex <= last ? currentPresetIndex + 1 : 0;
}

#include "editor/VnMainMenuHandler.h"

#include "core/state/XmlStorage.h"

#include <filesystem>

namespace
{
constexpr std::pair<int, juce::uint32> popupMenuLookAndFeelColours[] {
    { juce::PopupMenu::backgroundColourId, 0xd0000000 },
    { juce::PopupMenu::textColourId, 0x85ffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xa01a8cff },
    { juce::PopupMenu::highlightedTextColourId, 0xddffffff },
    { juce::PopupMenu::headerTextColourId, 0xff121212 },
};

juce::Array<juce::File> sortedByPath (juce::Array<juce::File> files)
{
    std::stable_sort (files.begin(), files.end(),
                      [] (const juce::File& a, const juce::File& b)
                      { return a.getFullPathName().compareIgnoreCase (b.getFullPathName()) < 0; });
    return files;
}

std::filesystem::path nativePath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

/** Whether links have led back to a folder on the way down from root. JUCE's own check misses relative links. */
bool closesLoop (const juce::File& folder, const juce::File& root)
{
    std::error_code ignored;

    for (auto above = folder; above.isAChildOf (root);)
    {
        above = above.getParentDirectory();

        if (std::filesystem::equivalent (nativePath (above), nativePath (folder), ignored))
            return true;
    }

    return false;
}

juce::Array<juce::File> findSubFolders (const juce::File& parent, const juce::File& root)
{
    juce::Array<juce::File> found;

    for (const auto& folder :
         parent.findChildFiles (juce::File::findDirectories | juce::File::ignoreHiddenFiles, false))
    {
        if (! closesLoop (folder, root))
        {
            found.add (folder);
            found.addArray (findSubFolders (folder, root));
        }
    }

    return found;
}

void showUnder (juce::Button& target, juce::PopupMenu menu, juce::Rectangle<int> editorBounds, float widthFraction,
                int maximumNumColumns, VnMainMenuHandler::MenuCallback callback)
{
    const auto editorSize = editorBounds.toFloat();
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (target)
                             .withMinimumWidth (juce::roundToInt (widthFraction * editorSize.getWidth()))
                             .withStandardItemHeight (juce::roundToInt (0.04f * editorSize.getHeight()))
                             .withMaximumNumColumns (maximumNumColumns);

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
    presetFiles.clear();

    juce::PopupMenu menu;
    menu.setLookAndFeel (&popupMenuLookAndFeel);

    if (folder != juce::File())
        buildPresetMenu (menu, folder);

    return menu;
}

void VnMainMenuHandler::buildPresetMenu (juce::PopupMenu& menu, const juce::File& folder)
{
    // Folders of every depth stand side by side.
    for (const auto& subFolder : sortedByPath (findSubFolders (folder, folder)))
    {
        juce::PopupMenu subMenu;
        addPresets (subMenu, subFolder, juce::File::findFiles);
        menu.addSubMenu (subFolder.getFileName(), subMenu);
    }

    addPresets (menu, folder, juce::File::findFiles | juce::File::ignoreHiddenFiles);
}

void VnMainMenuHandler::addPresets (juce::PopupMenu& menu, const juce::File& folder, int whatToLookFor)
{
    for (const auto& file : sortedByPath (folder.findChildFiles (whatToLookFor, false, presetPattern)))
    {
        // JUCE lists whatever is not a folder: a pipe, or a link to a device.
        if (! XmlStorage::isRegularFile (file))
            continue;

        presetFiles.add (file);
        menu.addItem (presetFiles.size(), file.getFileNameWithoutExtension());
    }
}

int VnMainMenuHandler::stepPreset (Direction direction, const juce::File& currentFile, const juce::File& folder)
{
    rebuildPresetList (folder);

    if (presetFiles.isEmpty())
        return 0;

    if (const auto found = presetFiles.indexOf (currentFile); found >= 0)
        currentPresetIndex = found;

    const auto last = presetFiles.size() - 1;

    if (direction == Direction::next)
        currentPresetIndex = currentPresetIndex < last ? currentPresetIndex + 1 : 0;
    else
        currentPresetIndex = currentPresetIndex > 0 ? currentPresetIndex - 1 : last;

    // The list may have shrunk since the last step.
    return currentPresetIndex <= last ? currentPresetIndex + 1 : 0;
}

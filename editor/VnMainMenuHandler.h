#pragma once

#include "editor/PresetFolderList.h"
#include "lookandfeel/VnCLAF_PopupMenu.h"

/** The main menu, the preset menu and the list of preset files behind it. The editor carries out what is chosen.

    Message thread only. A menu is modal to the user, but showing it returns at once.
*/
class VnMainMenuHandler
{
public:
    /** The main menu's item IDs. Those of the preset menu count from 1 and stay far below. */
    enum class Command
    {
        save = 100000001,
        saveAs = 100000002,
        initialize = 100000003,
        setPresetFolder = 100000006,
        openPresetFolder = 100000007,
        visitHomePage = 100000008,
        visitManual = 100000009,
        reportBug = 100000010,
        about = 100000013,
        resetWindowSize = 100000014
    };

    enum class Direction
    {
        previous,
        next
    };

    /** Receives the chosen item's ID, or 0 for none. It is not called if the menu's button has gone. */
    using MenuCallback = std::function<void (int itemId)>;

    static constexpr auto presetExtension = ".vnpreset";
    static constexpr auto presetPattern = PresetFolderList::presetPattern;

    VnMainMenuHandler();
    virtual ~VnMainMenuHandler() = default;

    void showMainMenu (juce::Rectangle<int> editorBounds, juce::Button& target, MenuCallback);

    /** Lists the folder as it is now, within the bounds of PresetFolderList, and says so at the end where they left
        something out. Shows nothing if the folder is juce::File().
    */
    void showPresetMenu (juce::Rectangle<int> editorBounds, juce::Button& target, const juce::File& folder,
                         MenuCallback);

    /** Lists the folder as it is now and returns the ID of the current file's neighbour, or 0 if there is none. From a
       file that is not in the list, it goes on from the preset last stepped to.
    */
    int stepPreset (Direction, const juce::File& currentFile, const juce::File& folder);

    /** The file behind an ID of the latest listing, or juce::File(). */
    juce::File getPresetFile (int itemId) const { return presetFiles[itemId - 1]; }

protected:
    /** Opens the page of visitHomePage, visitManual or reportBug in the browser. */
    void clickWebLink (Command);

private:
    juce::PopupMenu buildMainMenu();
    juce::PopupMenu rebuildPresetList (const juce::File& folder);
    void updatePresetFiles (const juce::File& folder);
    void buildPresetMenu (juce::PopupMenu&);
    static juce::String cutNote (PresetFolderList::Cut);

    /** The item that says what the list leaves out. It cannot be chosen. */
    static constexpr int cutNoteItemId = 99999999;

    PresetFolderList presetList;
    juce::Array<juce::File> presetFiles;
    int currentPresetIndex = -1;
    std::array<juce::HyperlinkButton, 3> webLinks;
    VnCLAF_PopupMenu popupMenuLookAndFeel;
};

#pragma once

#include "editor/KestruneAudioProcessorEditor.h"
#include "tests/editor/ComponentSearch.h"
#include "tests/editor/Mouse.h"
#include "tests/support/ProcessorRig.h"

/** A processor with its editor open in a real window, worked as a user would.

    Nothing here depends on the focus or the pointer, which other programs on the display may take: the window lies off
    the screen, and a menu is answered before its own timer can look at either.
*/
class EditorRig : public ProcessorRig
{
public:
    explicit EditorRig (const Settings& settings = {});
    ~EditorRig() { close(); }

    void open();
    void close();

    /** Runs the message loop until neither the editor nor the processor has anything left to do. */
    void rest();

    /** Clicks the component with this ID. */
    void click (const juce::String& id) { Mouse::click (find (*editor, id)); }

    /** Clicks a bare spot of a slot panel or band panel. */
    void rightClick (const juce::String& id, juce::ModifierKeys = juce::ModifierKeys::rightButtonModifier);

    void mainMenu (const juce::String& item);
    void contextMenu (const juce::String& id, const juce::StringArray& path);

    /** Moves a slot's effect menu to a type. */
    void chooseEffect (const juce::String& slotId, int type);

    /** The slot order as the band's column shows it, from top to bottom. */
    int shownSlotOrder (int band);

    juce::String copyCaption() { return find<juce::Button> (*editor, "snapshot_copypaste").getButtonText(); }
    juce::String shownPresetName();

    /** Types a name into the save dialog and confirms it. */
    void saveAs (const juce::String& name, const juce::String& menuItem = "Save as...");

    /** A program of this name, the only one that the plug-in can start, notes its argument in the returned file. */
    static juce::File installFakeProgram (const juce::String& name);

    std::unique_ptr<KestruneAudioProcessorEditor> editor;
};

/** The menu or dialog that is in front. */
namespace Modal
{
bool isOpen();

/** Throws if there is none. */
juce::Component& front();

/** The menu's texts with "|" between them. A separator has none, and an item that cannot be chosen is in brackets. */
juce::String menuItems();

/** Picks a menu item, or opens its submenu. The choice is carried out when the message loop next runs. */
void pick (const juce::String& item);

/** Clicks a dialog's button and delivers the result. */
void press (const juce::String& buttonText);

/** Types into a file dialog's name box. */
void typeFileName (const juce::String&);

/** What an alert says. */
juce::String message();
} // namespace Modal

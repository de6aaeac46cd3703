/*
 * Drives the real editor for the tests: it opens the window, sends clicks and menu choices, and
 * reads back what is shown. An action such as contextMenu first opens something modal, then
 * answers it through the functions in Modal, and ends with rest, which delivers the messages and
 * timers that the choice set off. Components are looked up by ID or name at the moment of use, and
 * a failed lookup throws, so a wrong name ends the test at once.
 */
#include "tests/editor/EditorRig.h"

#include "editor/Kestrune_GuiMain.h"
#include "tools/host/DisplayErrors.h"

#include <gtest/gtest.h>

namespace
{
// Serves as the whole PATH and as the place where installFakeProgram puts its scripts; the two
// have to agree for the plug-in to find them.
juce::File programFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("bin");
}
} // namespace

EditorRig::EditorRig (const Settings& settings) : ProcessorRig (settings)
{
    // With no other programs in reach, JUCE shows its own file dialog and cannot start a browser.
    setenv ("PATH", programFolder().getFullPathName().toRawUTF8(), 1);
    ignoreDisplayErrors();
    open();
}

void EditorRig::open()
{
    // The caller owns the editor that JUCE creates. Casting to a reference throws if it has
    // another type, where a pointer would silently become null.
    editor.reset (&dynamic_cast<KestruneAudioProcessorEditor&> (*processor.createEditorIfNeeded()));
    // Moved before the window is made, so that it does not appear on the screen first.
    editor->setTopLeftPosition (-10000, -10000);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
}

void EditorRig::close()
{
    // Has to come before the deletion: the processor remembers its active editor, and
    // createEditorIfNeeded would otherwise hand the deleted one to the next open.
    processor.editorBeingDeleted (editor.get());
    editor.reset();
}

void EditorRig::rest()
{
    // A menu's choice is one message, and what it asks for may be another.
    deliverPendingMessages();
    deliverPendingMessages();

    EXPECT_TRUE (pumpUntil ([this] { return ! editor->isTimerRunning (editor->presetGateTimer); }));
    EXPECT_TRUE (finishTimers());
}

void EditorRig::rightClick (const juce::String& id, juce::ModifierKeys modifiers)
{
    Mouse::clickThroughWindow (find (*editor, id), { 1, 1 }, modifiers);
}

void EditorRig::mainMenu (const juce::String& item)
{
    click ("menu");
    Modal::pick (item);
    rest();
}

void EditorRig::contextMenu (const juce::String& id, const juce::StringArray& path)
{
    rightClick (id);

    // Each item but the last opens a submenu, which is then in front for the next pick: { "FX
    // Select", "Chorus" } opens the list of effects and chooses from it.
    for (const auto& item : path)
        Modal::pick (item);

    rest();
}

void EditorRig::chooseEffect (const juce::String& slotId, int type)
{
    find<juce::ComboBox> (find (*editor, slotId), "fxmenu").setSelectedItemIndex (type);
    rest();
}

int EditorRig::shownSlotOrder (int band)
{
    // The order is taken from the panels' positions on the screen, not from the processor. With
    // the fifth slot at the top and the first at the bottom the result is 54321.
    const auto top = [&] (int slot) { return find (*editor, SlotAddress { band, slot }.componentId()).getY(); };

    auto slots = SlotOrder::decode (SlotOrder::natural);
    std::sort (slots.begin(), slots.end(), [&] (int a, int b) { return top (a) < top (b); });
    return SlotOrder::encode (slots);
}

juce::String EditorRig::shownPresetName()
{
    // The label is recognised by lying exactly over the "preset" component. If none does, the
    // result is empty.
    for (auto* label : findAll<juce::Label> (*editor))
        if (label->getBounds() == find (*editor, "preset").getBounds())
            return label->getText();

    return {};
}

void EditorRig::saveAs (const juce::String& name, const juce::String& menuItem)
{
    mainMenu (menuItem);
    Modal::typeFileName (name);
    Modal::press ("Save");
    rest();
}

juce::File EditorRig::installFakeProgram (const juce::String& name)
{
    const auto program = programFolder().getChildFile (name);
    program.create();
    // The line ending is given because JUCE writes "\r\n" by default, which would spoil the
    // script's first line. $0 is the script's own path, so the log lies beside it, and >> adds a
    // line for each start.
    program.replaceWithText ("#!/bin/sh\necho \"$1\" >> \"$0.log\"\n", false, false, "\n");
    program.setExecutePermission (true);
    // This matches the script's log only for a name without a dot, since an extension would be
    // replaced. The file does not exist until the program is first started.
    return program.withFileExtension ("log");
}

//==============================================================================
bool Modal::isOpen()
{
    return juce::Component::getCurrentlyModalComponent() != nullptr;
}

juce::Component& Modal::front()
{
    if (! isOpen())
        throw std::logic_error ("no menu or dialog is open");

    return *juce::Component::getCurrentlyModalComponent();
}

juce::String Modal::menuItems()
{
    juce::StringArray texts;

    for (auto* row : front().getChildren())
    {
        const auto* item = row->getAccessibilityHandler();
        const auto text = item != nullptr ? item->getTitle() : juce::String();
        // An item without a press action cannot be chosen. A title in the menu thus reads "[High
        // Band]", and a separator leaves two bars side by side.
        const auto isPlain = text.isEmpty() || item->getActions().contains (juce::AccessibilityActionType::press);
        texts.add (isPlain ? text : "[" + text + "]");
    }

    return texts.joinIntoString ("|");
}

void Modal::pick (const juce::String& text)
{
    // An item that is there but cannot be chosen fails to invoke the press and ends in the same
    // exception as a missing one.
    for (auto* row : front().getChildren())
        if (const auto* item = row->getAccessibilityHandler(); item != nullptr && item->getTitle() == text)
            if (item->getActions().invoke (juce::AccessibilityActionType::press))
                return;

    throw std::invalid_argument ("no menu item " + text.toStdString());
}

void Modal::press (const juce::String& buttonText)
{
    Mouse::click (find<juce::Button> (front(), buttonText));
    deliverPendingMessages();
}

void Modal::typeFileName (const juce::String& name)
{
    // Takes the first text editor in the dialog; at throws if there is none.
    findAll<juce::TextEditor> (front()).at (0)->setText (name);
    deliverPendingMessages();
}

juce::String Modal::message()
{
    return dynamic_cast<juce::AlertWindow&> (front()).getDescription();
}

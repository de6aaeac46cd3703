/*
 * Ties a plug-in's editor to a desktop window: the plug-in reports its size, the window follows,
 * and a 60 Hz timer keeps the editor running. Closing the window merely clears a flag, so the
 * owner has to poll isWanted() and destroy the object.
 */
#pragma once

#include "tools/host/HostedPlugin.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A window that shows a plug-in's editor for as long as it exists. Message thread only. */
class EditorWindow final : public juce::Component, private juce::Timer
{
public:
    explicit EditorWindow (HostedPlugin& pluginToShow) : Component ("Kestrune"), plugin (pluginToShow)
    {
        using Peer = juce::ComponentPeer;
        setOpaque (true);
        setBounds (60, 60, 100, 100);
        addToDesktop (Peer::windowHasTitleBar | Peer::windowHasCloseButton | Peer::windowAppearsOnTaskbar);

        /* Must be set before openEditor(), which reports the first size before it returns. */
        plugin.onEditorResized = [this] (int widthPixels, int heightPixels)
        {
            /* The plug-in counts physical pixels, JUCE logical ones: at a scale of 1.5, 900 pixels
               become 600. */
            const auto scale = getPeer()->getPlatformScaleFactor();
            setSize (juce::roundToInt (widthPixels / scale), juce::roundToInt (heightPixels / scale));
        };

        plugin.openEditor (getWindowHandle());
        setVisible (true);
        startTimerHz (60);
    }

    ~EditorWindow() override { plugin.closeEditor(); }

    /** False once the user has closed the window. */
    bool isWanted() const noexcept { return wanted; }

private:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void userTriedToCloseWindow() override { wanted = false; }
    void timerCallback() override { plugin.idle(); }

    HostedPlugin& plugin;
    bool wanted = true;
};

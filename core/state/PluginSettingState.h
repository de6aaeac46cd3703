#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the plug-in remembers for the user, across instances, in its settings file: the preset folder and the
    window's size. It also keeps track of this instance's current preset.

    Message thread only, but for the preset name, which travels with the state.
*/
class PluginSettingState
{
public:
    static constexpr int defaultWindowWidth = 943, defaultWindowHeight = 589;

    /** The longest preset name kept, in characters; a longer one is cut. A name comes from a file name, which holds
        fewer, but a state or preset may bring any, and the writer escapes each character in up to ten bytes (a
        quotation mark in six): so bounded, whatever a reader accepts is written again well within
        XmlStorage::largestDocumentBytes.
    */
    static constexpr int longestPresetName = 256;

    PluginSettingState();
    virtual ~PluginSettingState() = default;

    /** Reads the file, or creates it with the defaults. An unreadable one is replaced at the next save, and a preset
        folder that is given by no absolute path gives way to the default one.
    */
    void loadSettings();

    /** Opens a dialog and saves the folder chosen in it. onClosed follows a choice and a cancellation alike.
        Deleting the returned object closes the dialog without either.
    */
    [[nodiscard]] std::unique_ptr<juce::FileChooser> choosePresetFolder (std::function<void()> onClosed);

    /** juce::File() if there is none. */
    juce::File getPresetLocation() const;
    void setPresetLocation (const juce::File& folder);

    int getWindowWidth() const noexcept { return windowWidth; }
    int getWindowHeight() const noexcept { return windowHeight; }

    /** Saves a new size. Only the width is compared, since the window keeps its proportions. */
    void setWindowSize (int width, int height);

    const juce::File& getCurrentPresetFile() const noexcept { return currentPresetFile; }
    void setCurrentPresetFile (const juce::File& file) { currentPresetFile = file; }

    const juce::File& getLastPresetFolder() const noexcept { return lastPresetFolder; }
    void setLastPresetFolder (const juce::File& folder) { lastPresetFolder = folder; }

    juce::String getPresetName() const { return presetName.toString(); }
    juce::Value getPresetNameValue() const { return presetName; }
    /** Keeps the first longestPresetName characters. */
    void setPresetName (const juce::String& name) { presetName = name.substring (0, longestPresetName); }

private:
    void saveSettings();
    void createDefaultSettings();

    juce::File currentPresetFile, lastPresetFolder;
    juce::Value presetName;
    juce::String presetLocation;
    int windowWidth = defaultWindowWidth, windowHeight = defaultWindowHeight;
};

/** The settings as Kestrune's processor holds them. */
class Kestrune_AudioProcessorStates : public PluginSettingState
{
};

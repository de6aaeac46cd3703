/*
 * Holds the preset folder and the window size in memory and mirrors them to one XML settings file.
 * Loading reads that file or creates it, and both setters save at once, so callers need no
 * separate save. A save reads the file again, changes its attributes and writes it back, and each
 * write ends in writeWithSize. The folder dialog delivers its result through the same setter as
 * other callers.
 */
#include "core/state/PluginSettingState.h"

#include "core/parameters/ThreadSafeValue.h"
#include "core/state/XmlStorage.h"

namespace
{
constexpr auto locationAttribute = "presetLocation";
constexpr auto widthAttribute = "window_width";
constexpr auto heightAttribute = "window_height";

juce::File settingsFile()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Vornkel/Kestrune.settings");
}

juce::String defaultPresetLocation()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("Vornkel/Kestrune")
        .getFullPathName();
}

/** A path that names one folder whatever the host's working folder is. JUCE takes one that begins with "~" for
    absolute as well, and what it cannot expand then depends on the working folder.
*/
bool isAbsolutePath (const juce::String& path)
{
#if JUCE_WINDOWS
    // "C:\Presets" passes, but "C:Presets" does not, as it depends on the current folder of that
    // drive. An empty path gives a zero character here and fails too.
    const auto drive = juce::CharacterFunctions::toLowerCase (path[0]);
    const auto hasDrive = drive >= 'a' && drive <= 'z' && path[1] == ':';
    return (hasDrive && (path[2] == '\\' || path[2] == '/')) || path.startsWith ("\\\\");
#else
    return path.startsWithChar ('/');
#endif
}

/** The settings are a convenience: where they cannot be written, those in memory serve. */
bool writeWithSize (juce::XmlElement& root, int width, int height)
{
    root.setAttribute (widthAttribute, width);
    root.setAttribute (heightAttribute, height);
    return XmlStorage::writeFile (root, settingsFile());
}
} // namespace

PluginSettingState::PluginSettingState() : presetName (makeThreadSafeValue ("Preset")) {}

void PluginSettingState::loadSettings()
{
    if (! settingsFile().exists())
    {
        // Set before the file is created, because createDefaultSettings assigns the folder only
        // after a successful write.
        presetLocation = defaultPresetLocation();
        return createDefaultSettings();
    }

    const auto root = XmlStorage::readFile (settingsFile());

    if (root == nullptr)
        return;

    // A missing attribute gives an empty string, which the check below lets through: it stands for
    // no folder, and getPresetLocation then returns juce::File().
    presetLocation = root->getStringAttribute (locationAttribute);

    if (presetLocation.isNotEmpty() && ! isAbsolutePath (presetLocation))
        presetLocation = defaultPresetLocation();

    // A positive number may still come out as no width: 0.5 as 0, and 4294967295 as -1.
    const auto width = root->getIntAttribute (widthAttribute);

    if (XmlStorage::readNumber (*root, widthAttribute) > 0.0 && width > 0)
        setWindowSize (width, root->getIntAttribute (heightAttribute));
    else
        writeWithSize (*root, defaultWindowWidth, defaultWindowHeight);
}

void PluginSettingState::saveSettings()
{
    if (! settingsFile().exists())
        return createDefaultSettings();

    // Read again, to keep any attributes that another version has put there.
    auto root = XmlStorage::readFile (settingsFile());

    // With nothing readable to build on, a fresh root is filled with just the folder and the size.
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement> (XmlStorage::rootTag);

    root->setAttribute (locationAttribute, presetLocation);
    writeWithSize (*root, windowWidth, windowHeight);
}

void PluginSettingState::createDefaultSettings()
{
    juce::XmlElement root (XmlStorage::rootTag);
    root.setAttribute (locationAttribute, defaultPresetLocation());

    if (writeWithSize (root, defaultWindowWidth, defaultWindowHeight))
        presetLocation = defaultPresetLocation();
}

std::unique_ptr<juce::FileChooser> PluginSettingState::choosePresetFolder (std::function<void()> onClosed)
{
    auto chooser = std::make_unique<juce::FileChooser> ("Select Preset Folder of Kestrune",
                                                        getPresetLocation().getParentDirectory());

    // The callback captures this, so this object must outlive the returned chooser. onClosed is
    // captured by value and needs no such care.
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                          [this, onClosed] (const juce::FileChooser& dialog)
                          {
                              // A cancelled dialog yields an empty File, so the old folder stays.
                              // A chosen one is saved before onClosed runs, which can therefore
                              // already read it.
                              if (dialog.getResult() != juce::File())
                                  setPresetLocation (dialog.getResult());

                              onClosed();
                          });

    return chooser;
}

juce::File PluginSettingState::getPresetLocation() const
{
    // juce::File expects an absolute path, so an empty or relative one must not reach its
    // constructor.
    return isAbsolutePath (presetLocation) ? juce::File (presetLocation) : juce::File();
}

void PluginSettingState::setPresetLocation (const juce::File& folder)
{
    presetLocation = folder.getFullPathName();
    saveSettings();
}

void PluginSettingState::setWindowSize (int width, int height)
{
    if (width == windowWidth)
        return;

    // Both members are set before the save, since saveSettings writes what they hold.
    windowWidth = width;
    windowHeight = height;
    saveSettings();
}

#include "core/state/XmlStorage.h"
#include "tools/host/Demonstration.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/LoopPlayer.h"

#include <iostream>

namespace
{
constexpr auto usage = R"(Plays audio through Kestrune and writes the result.

  --input FILE        a mono or stereo WAV file (default: a built-in loop)
  --preset FILE       a .vnpreset file (default: a demonstration setting)
  --tempo BPM         the tempo that the delays follow (default: 120)
  --output FILE       the WAV file to write
  --no-editor         do not open the editor afterwards

  --module PATH       the VST3 bundle or VST2 library to load
  --state FILE        a state as a DAW stores it, in place of a preset
  --save-state FILE   where to write the state once it is loaded
  --close-after SECS  close the editor after this time
)";

/** The command line. An option that is given twice takes its later value. */
class Options
{
public:
    explicit Options (const juce::StringArray& arguments)
    {
        const juce::StringArray switches { "--help", "--no-editor" };
        const juce::StringArray withValue { "--input",  "--preset", "--tempo",      "--output",
                                            "--module", "--state",  "--save-state", "--close-after" };

        for (int i = 0; i < arguments.size(); ++i)
        {
            const auto& name = arguments[i];
            require (switches.contains (name) || withValue.contains (name), "Unknown option " + name + " (try --help)");
            values[name] = withValue.contains (name) ? arguments[++i] : "on";
        }
    }

    bool has (const juce::String& name) const { return values.count (name) != 0; }

    juce::File getFile (const juce::String& name) const
    {
        require (has (name) && values.at (name).isNotEmpty(), name + " needs a path");
        return juce::File::getCurrentWorkingDirectory().getChildFile (values.at (name));
    }

    double getPositiveNumber (const juce::String& name, double fallback) const
    {
        const auto number = has (name) ? values.at (name).getDoubleValue() : fallback;
        require (number > 0.0, name + " needs a number above 0");
        return number;
    }

private:
    std::map<juce::String, juce::String> values;
};

void loadSetting (HostedPlugin& plugin, const Options& options)
{
    if (options.has ("--state"))
    {
        const auto file = options.getFile ("--state");
        juce::MemoryBlock state;
        require (file.loadFileAsData (state), "Cannot read " + file.getFullPathName());
        plugin.setState (state);
    }
    else if (options.has ("--preset"))
    {
        const auto file = options.getFile ("--preset");
        const auto preset = XmlStorage::readFile (file);
        const auto* reason = file.existsAsFile() ? ": it is not a Kestrune preset" : ": there is no such file";
        require (XmlStorage::hasRootTag (preset.get()), "Cannot read " + file.getFullPathName() + reason);
        plugin.setPreset (*preset);
    }
    else
    {
        loadDemonstrationSetting (plugin);
    }

    // A DAW does not play the instant it has loaded. This lets the plug-in's timers finish the load before the first
    // block, so that every run sounds the same.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
}

void saveState (HostedPlugin& plugin, const juce::File& file)
{
    const auto state = plugin.getState();
    require (file.create() && file.replaceWithData (state.getData(), state.getSize()),
             "Cannot write " + file.getFullPathName());
}

void render (HostedPlugin& plugin, Clip input, const juce::File& file)
{
    constexpr double ringOutSeconds = 2.0;
    input.appendSilence (ringOutSeconds);
    input.playedThrough (plugin).writeWav (file);
    std::cout << "Wrote " << file.getFullPathName() << std::endl;
}

void showEditor (HostedPlugin& plugin, const Clip& loop, double maxSeconds)
{
    if (juce::Desktop::getInstance().isHeadless())
    {
        std::cout << "There is no display, so the editor stays closed." << std::endl;
        return;
    }

    const LoopPlayer player (plugin, loop);
    const EditorWindow window (plugin);
    std::cout << "The editor is open at " << window.getWidth() << " x " << window.getHeight() << ". Close it to quit."
              << std::endl;

    const auto deadlineMs = juce::Time::getMillisecondCounterHiRes() + 1000.0 * maxSeconds;

    while (window.isWanted() && juce::Time::getMillisecondCounterHiRes() < deadlineMs)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
}

void run (const Options& options)
{
    if (options.has ("--help"))
    {
        std::cout << usage;
        return;
    }

    const auto input =
        options.has ("--input") ? Clip::readWav (options.getFile ("--input")) : createDemonstrationClip();
    const auto editorSeconds = options.getPositiveNumber ("--close-after", std::numeric_limits<double>::infinity());

    const auto plugin = HostedPlugin::load (options.getFile ("--module"));
    plugin->bpm = options.getPositiveNumber ("--tempo", plugin->bpm);
    loadSetting (*plugin, options);

    if (options.has ("--save-state"))
        saveState (*plugin, options.getFile ("--save-state"));

    render (*plugin, input, options.getFile ("--output"));

    if (! options.has ("--no-editor"))
        showEditor (*plugin, input, editorSeconds);
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        run (Options (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

/*
 * Loads one or more instances of a plug-in module, gives each the same setting, plays a clip
 * through each and writes the first one's sound to a WAV file. `main` turns the arguments into
 * `Options`, and `run` takes the steps in a fixed order: input and buffers first, then the
 * optional memory limit, then loading, playing and writing. A retry and an editor session can
 * follow, both using the instances that are still loaded. Errors travel as exceptions up to
 * `main`, which prints them and returns a failure code.
 */
#include "core/state/XmlStorage.h"
#include "tools/host/Demonstration.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/LoopPlayer.h"

#include <iostream>

#if JUCE_LINUX
#include <sys/resource.h>
#endif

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

  --instances N       load N instances, or as many as the module gives, and play the input through each
  --rate HZ           play at this rate (default: the input's)
  --address-space MB  limit the address space of this program, to see what happens when memory runs out
  --retry             then close the instances that played, and prepare and play the others again
)";

/** The command line. An option that is given twice takes its later value. */
class Options
{
public:
    explicit Options (const juce::StringArray& arguments)
    {
        const juce::StringArray switches { "--help", "--no-editor", "--retry" };
        const juce::StringArray withValue { "--input",     "--preset", "--tempo",        "--output",
                                            "--module",    "--state",  "--save-state",   "--close-after",
                                            "--instances", "--rate",   "--address-space" };

        for (int i = 0; i < arguments.size(); ++i)
        {
            const auto& name = arguments[i];
            require (switches.contains (name) || withValue.contains (name), "Unknown option " + name + " (try --help)");
            // A value is taken from the next argument, even if that looks like an option. When
            // nothing follows, JUCE's `StringArray` yields an empty string, which the getters
            // below refuse.
            values[name] = withValue.contains (name) ? arguments[++i] : "on";
        }
    }

    bool has (const juce::String& name) const { return values.count (name) != 0; }

    juce::File getFile (const juce::String& name) const
    {
        // The order matters: `at` would throw its own, less helpful exception for an option that
        // was not given.
        require (has (name) && values.at (name).isNotEmpty(), name + " needs a path");
        return juce::File::getCurrentWorkingDirectory().getChildFile (values.at (name));
    }

    double getPositiveNumber (const juce::String& name, double fallback) const
    {
        // Text that does not start with a number reads as 0 and is refused below, just as an empty
        // value is. The fallback passes through the same check.
        const auto number = has (name) ? values.at (name).getDoubleValue() : fallback;
        require (number > 0.0, name + " needs a number above 0");
        return number;
    }

private:
    std::map<juce::String, juce::String> values;
};

void loadSetting (HostedPlugin& plugin, const Options& options)
{
    // A state wins over a preset when both are given; the preset file is then not even read.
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
}

using Instances = std::vector<std::unique_ptr<HostedPlugin>>;

/** Loads instances, each with the setting, until there are enough or the module refuses one. */
Instances loadInstances (const Options& options)
{
    const auto wanted = (size_t) options.getPositiveNumber ("--instances", 1.0);
    Instances instances;

    try
    {
        while (instances.size() < wanted)
        {
            auto plugin = HostedPlugin::load (options.getFile ("--module"));
            plugin->bpm = options.getPositiveNumber ("--tempo", plugin->bpm);
            // The instance joins the list only after its setting is loaded. If that throws, the
            // instance is destroyed here and is not counted.
            loadSetting (*plugin, options);
            instances.push_back (std::move (plugin));
        }
    }
    catch (const std::exception& refusal)
    {
        // A refusal is fatal only if there is nothing to go on with. With 4 wanted and the third
        // failing, two are held, "Instance 3 is refused" is printed and those two are returned.
        if (instances.empty() || wanted == 1)
            throw;

        std::cout << "Instance " << instances.size() + 1 << " is refused: " << refusal.what() << std::endl;
    }

    // A DAW does not play the instant it has loaded. This lets the plug-ins' timers finish the load before the first
    // block, so that every run sounds the same.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
    return instances;
}

/** Keeps memory for this program while the instances take what is left of a limited address space. */
std::unique_ptr<char[]> limitAddressSpace (const Options& options)
{
    if (! options.has ("--address-space"))
        return {};

#if JUCE_LINUX
    // A megabyte is 1,000,000 bytes here, so 512 gives a limit of 512,000,000 bytes.
    const auto bytes = (rlim_t) (options.getPositiveNumber ("--address-space", 1.0) * 1.0e6);
    const rlimit limit { bytes, bytes };
    require (setrlimit (RLIMIT_AS, &limit) == 0, "Cannot limit the address space");
    // Taken after the limit is set, so these 67,108,864 bytes count against it and the instances
    // cannot have them until the caller releases the block. If the limit leaves no room for it,
    // `new` throws and the run ends.
    return std::unique_ptr<char[]> (new char[64 << 20]);
#else
    throw std::runtime_error ("Only Linux can limit the address space");
#endif
}

void saveState (HostedPlugin& plugin, const juce::File& file)
{
    const auto state = plugin.getState();
    require (file.create() && file.replaceWithData (state.getData(), state.getSize()),
             "Cannot write " + file.getFullPathName());
}

bool isFinite (const juce::AudioBuffer<float>& samples)
{
    for (int channel = 0; channel < samples.getNumChannels(); ++channel)
        for (int i = 0; i < samples.getNumSamples(); ++i)
            if (! std::isfinite (samples.getSample (channel, i)))
                return false;

    return true;
}

// Compares bit patterns, not values: 0.0 and -0.0 differ, while identical NaNs match. Both buffers
// need two channels, and `b` must be at least as long as `a`.
bool isSame (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    const auto numBytes = sizeof (float) * (size_t) a.getNumSamples();
    return std::memcmp (a.getReadPointer (0), b.getReadPointer (0), numBytes) == 0
           && std::memcmp (a.getReadPointer (1), b.getReadPointer (1), numBytes) == 0;
}

/** Prepares and plays each instance in turn, and tells which of them played. `output` holds the first one's sound.
    It takes no memory of its own, which may have run out.
*/
std::vector<bool> playThroughEach (Instances& instances, const Clip& input, Clip& output, Clip& scratch)
{
    std::vector<bool> played (instances.size());

    for (size_t i = 0; i < instances.size(); ++i)
    {
        auto& sound = i == 0 ? output : scratch;
        // Both targets start as copies of the input, so they already have its size and JUCE can
        // reuse their storage.
        sound.samples.makeCopyOf (input.samples);
        sound.playThrough (*instances[i]);
        // Judged by sound alone: an instance that works but leaves each sample unchanged also
        // counts as not having played.
        played[i] = ! isSame (sound.samples, input.samples);

        std::cout << "Instance " << i + 1 << (played[i] ? " plays" : " passes its input through")
                  << (isFinite (sound.samples) ? "" : ", with samples that are not finite") << std::endl;
    }

    return played;
}

void showEditor (HostedPlugin& plugin, const Clip& loop, double maxSeconds)
{
    if (juce::Desktop::getInstance().isHeadless())
    {
        std::cout << "There is no display, so the editor stays closed." << std::endl;
        return;
    }

    // The window is declared last and so destroyed first, while the player still exists.
    const LoopPlayer player (plugin, loop);
    const EditorWindow window (plugin);
    std::cout << "The editor is open at " << window.getWidth() << " x " << window.getHeight() << ". Close it to quit."
              << std::endl;

    // Without a time limit `maxSeconds` is infinite, and so is the deadline, which leaves only the
    // window to end the loop.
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

    constexpr double ringOutSeconds = 2.0;
    auto input = options.has ("--input") ? Clip::readWav (options.getFile ("--input")) : createDemonstrationClip();
    // This relabels the clip without resampling it: 44100 Hz material played at 88200 lasts half
    // as long and sounds an octave higher.
    input.sampleRate = options.getPositiveNumber ("--rate", input.sampleRate);
    const auto editorSeconds = options.getPositiveNumber ("--close-after", std::numeric_limits<double>::infinity());
    const auto output = options.getFile ("--output");

    // Copied before the silence is added, so that the editor's loop repeats without a two-second
    // gap.
    const auto loop = input;
    input.appendSilence (ringOutSeconds);
    // These full-size copies are made before the limit applies, so playing needs no new buffers
    // when memory is short.
    auto firstOutput = input, scratch = input;

    auto memoryOfOurOwn = limitAddressSpace (options);
    auto instances = loadInstances (options);

    if (options.has ("--save-state"))
        saveState (*instances.front(), options.getFile ("--save-state"));

    auto played = playThroughEach (instances, input, firstOutput, scratch);
    // Gives the reserve back before the file is written, so that writing has memory to work with.
    memoryOfOurOwn.reset();
    firstOutput.writeWav (output);
    std::cout << "Wrote " << output.getFullPathName() << std::endl;

    if (options.has ("--retry"))
    {
        // Runs backwards because erasing shifts the later elements; the lower indices still match
        // `played`. With {true, false, true}, index 2 goes first, then 0, and the middle instance
        // stays.
        for (size_t i = instances.size(); i-- > 0;)
            if (played[i])
                instances.erase (instances.begin() + (std::ptrdiff_t) i);

        std::cout << "Again, with the " << instances.size() << " instances that did not play:" << std::endl;

        // Overwrites `firstOutput`, but the WAV file already holds the first pass and stays as it
        // is.
        if (! instances.empty())
            playThroughEach (instances, input, firstOutput, scratch);
    }

    // After a retry, the front instance is the first one that did not play in the first pass.
    if (! options.has ("--no-editor") && ! instances.empty())
        showEditor (*instances.front(), loop, editorSeconds);
}
} // namespace

int main (int argc, char** argv)
{
    // Declared first so that JUCE is shut down only after the arguments and everything in `run`
    // are gone.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        // The options are parsed inside the `try`, so an unknown option is reported like any other
        // error.
        run (Options (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

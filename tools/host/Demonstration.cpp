/*
 * Synthesises a short drum, bass and chord loop and gives a plug-in a matching setting. Each
 * instrument is a function from seconds to a sample value, and addNote() mixes such functions into
 * the first channel on a grid of eighth notes; the finished channel is then copied to the second.
 * The setting goes in slot by slot, and the preset's name follows at the end through the plug-in's
 * whole state.
 */
#include "tools/host/Demonstration.h"

#include "tools/host/SlotSetting.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double stepSeconds = 0.25; // an eighth note
constexpr int stepsPerBar = 8;

/** A waveform with its envelope, by the seconds since its onset. */
using Voice = std::function<double (double seconds)>;

double sine (double cycles)
{
    return std::sin (juce::MathConstants<double>::twoPi * cycles);
}

// The pitch is the slope of the phase, 48 + 105 * exp (-35 t) Hz, so it falls from 153 Hz at the
// onset towards 48 Hz.
double kick (double seconds)
{
    return sine (48.0 * seconds + 3.0 * (1.0 - std::exp (-35.0 * seconds))) * std::exp (-14.0 * seconds);
}

/** A string whose higher partials die sooner. */
Voice pluck (int note, int numPartials)
{
    return [hz = juce::MidiMessage::getMidiNoteInHertz (note), numPartials] (double seconds)
    {
        double sum = 0.0;

        for (int partial = 1; partial <= numPartials; ++partial)
            sum += sine (partial * hz * seconds) / partial * std::exp (-(7.0 + partial) * seconds);

        return sum;
    };
}

// The difference of successive random values suppresses low frequencies. The voice remembers the
// previous value, so it must be called once per sample, in order. The same seed gives the same
// noise again.
Voice hiHat (int seed)
{
    return [random = juce::Random (seed), previous = 0.0] (double seconds) mutable
    {
        const auto noise = random.nextDouble();
        return (noise - std::exchange (previous, noise)) * std::exp (-60.0 * seconds);
    };
}

void addNote (Clip& clip, int step, double gain, const Voice& voice)
{
    // A step is 12000 samples. A note rings for one second at most and is cut at the clip's end:
    // step 31 starts at 372000 and stops at 384000 instead of 420000.
    const auto start = (int) (step * stepSeconds * sampleRate);
    const auto end = std::min (start + (int) sampleRate, clip.samples.getNumSamples());

    for (int i = start; i < end; ++i)
        clip.samples.addSample (0, i, (float) (gain * voice ((i - start) / sampleRate)));
}
} // namespace

Clip createDemonstrationClip()
{
    constexpr std::array<std::array<int, 3>, 4> chords {
        { { 69, 72, 76 }, { 65, 69, 72 }, { 72, 76, 79 }, { 67, 71, 74 } }
    };
    constexpr auto numSteps = (int) chords.size() * stepsPerBar;

    Clip clip { { 2, 0 }, sampleRate };
    clip.appendSilence (numSteps * stepSeconds);

    for (int step = 0; step < numSteps; ++step)
    {
        const auto& chord = chords[(size_t) (step / stepsPerBar)];
        const auto isOnBeat = step % 2 == 0;

        addNote (clip, step, isOnBeat ? 0.3 : 0.15, isOnBeat ? kick : pluck (chord[0] - 36, 4));
        addNote (clip, step, isOnBeat ? 0.05 : 0.1, hiHat (step));

        // Chords fall on steps 0, 3 and 6 of each bar; the count starts anew with the bar.
        if (step % stepsPerBar % 3 == 0)
            for (const auto note : chord)
                addNote (clip, step, 0.06, pluck (note, 8));
    }

    clip.samples.copyFrom (1, 0, clip.samples, 0, 0, clip.samples.getNumSamples());
    return clip;
}

void loadDemonstrationSetting (HostedPlugin& plugin)
{
    constexpr int low = 0, mid = 1, high = 2;

    const SlotSetting slots[] {
        { { low, 0 }, EffectType::overDrive, { 0.0f, 0.3f, 0.3f, 0.6f, 0.8f } },
        { { low, 1 }, EffectType::compressor, { 0.7f, 0.3f, 0.3f, 0.5f, 0.1f } },
        { { mid, 0 }, EffectType::chorus, { 0.3f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f } },
        { { mid, 1 }, EffectType::phaser, { 0.25f, 0.7f, 0.5f, 0.0f, 0.5f, 1.0f } },
        { { mid, 2 }, EffectType::pingPong, { 0.5f, 0.25f, 0.5f, 0.5f, 0.5f, 1.0f } },
        { { high, 0 }, EffectType::flanger, { 0.25f, 0.6f, 0.6f, 0.0f, 0.5f, 1.0f } },
        { { high, 1 }, EffectType::tremoloPan, { 0.4f, 0.7f, 0.0f, 0.0f, 1.0f, 1.0f } },
        { SlotAddress::master(), EffectType::reverb, { 0.3f, 0.5f, 0.5f, 0.2f } },
    };

    for (const auto& slot : slots)
        slot.applyTo (plugin);

    plugin.setParameter (ParameterIndex::masterLimit, 1.0f);

    // This comes last, because setPreset() replaces the whole state, including what was set above.
    auto preset = plugin.getPreset();
    preset->setAttribute ("presetName", "Demonstration");
    plugin.setPreset (*preset);
}

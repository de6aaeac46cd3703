/*
 * Reads, writes and extends stereo audio, and plays it through a hosted plug-in. Samples are held
 * in two channels whatever the file had, and the writer and the playing loop rely on that. Playing
 * happens in place, block by block, and playedThrough does the same on a copy.
 */
#include "tools/host/Clip.h"

#include <juce_audio_formats/juce_audio_formats.h>

Clip Clip::readWav (const juce::File& file)
{
    // 2^28 samples, about 93 minutes at 48 kHz, keep the length within an int for the cast below.
    constexpr int maxSamples = 1 << 28;
    const auto cannotRead = "Cannot read " + file.getFullPathName() + ": ";

    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;
    require (stream != nullptr, cannotRead + "there is no such file, or no permission");

    // The reader takes over the stream, and the true has it deleted even if no reader can be made.
    const auto reader = juce::rawToUniquePtr (juce::WavAudioFormat().createReaderFor (stream.release(), true));
    require (reader != nullptr && reader->lengthInSamples > 0, cannotRead + "it is not a WAV file with audio in it");
    require (reader->lengthInSamples <= maxSamples, cannotRead + "it is too long");
    require (reader->numChannels <= 2 && reader->sampleRate >= 8000.0 && reader->sampleRate <= 768000.0,
             cannotRead + "it must be mono or stereo, at 8 to 768 kHz");

    Clip clip { { 2, (int) reader->lengthInSamples }, reader->sampleRate };
    reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true);
    return clip;
}

void Clip::writeWav (const juce::File& file) const
{
    juce::MemoryBlock wav;
    auto writer = juce::rawToUniquePtr (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (wav, false), sampleRate, 2, 32, {}, 0));
    writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
    // This has to come before wav is read below.
    writer.reset(); // completes the header

    juce::FileOutputStream stream (file);
    // An existing file is opened at its end, so writing goes back to the start, and truncate cuts
    // off what is left of a longer old file.
    const auto written = stream.openedOk() && stream.setPosition (0) && stream.write (wav.getData(), wav.getSize())
                         && stream.truncate().wasOk();
    require (written, "Cannot write " + file.getFullPathName() + ": " + stream.getStatus().getErrorMessage());
}

void Clip::appendSilence (double seconds)
{
    // The first true keeps the audio and the second clears the added part: 0.5 s at 48 kHz adds
    // 24000 zeros.
    samples.setSize (2, samples.getNumSamples() + juce::roundToInt (seconds * sampleRate), true, true);
}

Clip Clip::playedThrough (HostedPlugin& plugin) const
{
    auto result = *this;
    result.playThrough (plugin);
    return result;
}

void Clip::playThrough (HostedPlugin& plugin)
{
    plugin.prepare (sampleRate, blockSize);

    // The last block may be shorter: 1200 samples are played as 512, 512 and 176.
    for (int start = 0; start < samples.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (samples.getArrayOfWritePointers(), 2, start,
                                        std::min (blockSize, samples.getNumSamples() - start));
        plugin.process (block);
    }
}

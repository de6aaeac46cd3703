/*
 * Feeds a clip through a plug-in block by block, without end, and sends the result to the sound
 * device. The device sets the pace, because writing to it blocks; where writing fails, the loop
 * sleeps instead. The thread reads the playing flag between blocks, so stopping takes effect after
 * the current one.
 */
#include "tools/host/LoopPlayer.h"

#if JUCE_LINUX
#include <alsa/asoundlib.h>
#endif

namespace
{
/** The default sound device. write() waits until the device has taken the block, and says whether it has. */
#if JUCE_LINUX
class Loudspeaker
{
public:
    explicit Loudspeaker (double sampleRate)
    {
        constexpr unsigned latencyMicroseconds = 80000;
        snd_lib_error_set_handler (ignoreError);

        if (snd_pcm_t* opened = nullptr; snd_pcm_open (&opened, "default", SND_PCM_STREAM_PLAYBACK, 0) == 0)
        {
            // Handed over at once, so that a device that refuses the format below is closed again
            // by reset().
            device.reset (opened);

            if (snd_pcm_set_params (opened, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, 2,
                                    (unsigned) sampleRate, 1, latencyMicroseconds)
                != 0)
                device.reset();
        }
    }

    bool write (const juce::AudioBuffer<float>& block)
    {
        if (device == nullptr)
            return false;

        float frames[Clip::blockSize][2];

        // ALSA wants the channels interleaved, whereas the buffer keeps them apart. Samples beyond
        // full scale are clipped.
        for (int i = 0; i < Clip::blockSize; ++i)
            for (int channel = 0; channel < 2; ++channel)
                frames[i][channel] = juce::jlimit (-1.0f, 1.0f, block.getSample (channel, i));

        const auto result = (int) snd_pcm_writei (device.get(), frames, Clip::blockSize);
        // After an underrun the device is made ready again and the call counts as a success,
        // though this block is not sent again.
        return result >= 0 || snd_pcm_recover (device.get(), result, 1) == 0;
    }

private:
    // Without a device ALSA would print a page of complaints.
    static void ignoreError (const char*, int, const char*, int, const char*, ...) {}

    std::unique_ptr<snd_pcm_t, decltype (&snd_pcm_close)> device { nullptr, snd_pcm_close };
};
#else
struct Loudspeaker
{
    explicit Loudspeaker (double) {}
    bool write (const juce::AudioBuffer<float>&) { return false; }
};
#endif
} // namespace

void LoopPlayer::play (HostedPlugin& plugin, const Clip& clip)
{
    Loudspeaker loudspeaker (clip.sampleRate);
    juce::AudioBuffer<float> block (2, Clip::blockSize);
    int position = 0;

    while (playing)
    {
        // The position wraps within a block, so the clip's length need not be a multiple of the
        // block size, but it must not be zero.
        for (int i = 0; i < Clip::blockSize; ++i, position = (position + 1) % clip.samples.getNumSamples())
            for (int channel = 0; channel < 2; ++channel)
                block.setSample (channel, i, clip.samples.getSample (channel, position));

        plugin.process (block);

        if (! loudspeaker.write (block))
            std::this_thread::sleep_for (std::chrono::duration<double> (Clip::blockSize / clip.sampleRate));
    }
}

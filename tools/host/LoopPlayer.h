#pragma once

#include "tools/host/Clip.h"

#include <thread>

/** While it exists, an audio thread plays a clip through a prepared plug-in again and again: aloud where ALSA has a
    default device, otherwise unheard at the same pace.
*/
class LoopPlayer
{
public:
    LoopPlayer (HostedPlugin& plugin, const Clip& clip) : thread ([this, &plugin, &clip] { play (plugin, clip); }) {}

    ~LoopPlayer()
    {
        playing = false;
        thread.join();
    }

private:
    void play (HostedPlugin&, const Clip&);

    std::atomic<bool> playing { true };
    std::thread thread;
};

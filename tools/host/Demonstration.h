#pragma once

#include "tools/host/Clip.h"

/** Four bars at 120 BPM with something for each band: kick and bass, plucked chords, hi-hats. */
Clip createDemonstrationClip();

/** Changes a fresh instance to a setting that treats each band differently. */
void loadDemonstrationSetting (HostedPlugin&);

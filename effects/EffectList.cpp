#include "effects/EffectList.h"

#include "effects/VnBlankProcessor.h"
#include "effects/delay/VnSimpleDelayProcessor.h"
#include "effects/modulation/VnChorusProcessor.h"

namespace
{
template <typename Effect>
std::unique_ptr<VnFxProcessorBase> create()
{
    return std::make_unique<Effect>();
}
} // namespace

const std::array<EffectListEntry, EffectType::count> effectList { {
    { "None", create<VnBlankProcessor> },          { "Delay", create<VnSimpleDelayProcessor> },
    { "EnvDelay", create<VnBlankProcessor> },      { "PingPong", create<VnBlankProcessor> },
    { "Reverb", create<VnBlankProcessor> },        { "Chorus", create<VnChorusProcessor> },
    { "Flanger", create<VnBlankProcessor> },       { "Phaser", create<VnBlankProcessor> },
    { "Comb Filter", create<VnBlankProcessor> },   { "Tremolo/Pan", create<VnBlankProcessor> },
    { "Random Pan", create<VnBlankProcessor> },    { "RingMod", create<VnBlankProcessor> },
    { "Formant", create<VnBlankProcessor> },       { "Freq Shifter", create<VnBlankProcessor> },
    { "Pitch Shifter", create<VnBlankProcessor> }, { "Clipper", create<VnBlankProcessor> },
    { "Lofi", create<VnBlankProcessor> },          { "OverDrive", create<VnBlankProcessor> },
    { "Compressor", create<VnBlankProcessor> },    { "EnvShaper", create<VnBlankProcessor> },
    { "Gate", create<VnBlankProcessor> },          { "HPLP", create<VnBlankProcessor> },
    { "Reverse Delay", create<VnBlankProcessor> }, { "M-Tap Delay", create<VnBlankProcessor> },
} };

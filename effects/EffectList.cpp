#include "effects/EffectList.h"

#include "effects/VnBlankProcessor.h"
#include "effects/delay/VnEnvDelayProcessor.h"
#include "effects/delay/VnMTapDelayProcessor.h"
#include "effects/delay/VnPingPongDelayProcessor.h"
#include "effects/delay/VnReverseDelayProcessor.h"
#include "effects/delay/VnSimpleDelayProcessor.h"
#include "effects/distortion/VnFoldBackerProcessor.h"
#include "effects/distortion/VnLofiProcessor.h"
#include "effects/distortion/VnOverDriveProcessor.h"
#include "effects/dynamics/VnCompressorProcessor.h"
#include "effects/dynamics/VnEnvShaperProcessor.h"
#include "effects/dynamics/VnGateProcessor.h"
#include "effects/modulation/VnChorusProcessor.h"
#include "effects/modulation/VnCombProcessor.h"
#include "effects/modulation/VnFlangerProcessor.h"
#include "effects/modulation/VnPhaserProcessor.h"
#include "effects/modulation/VnRingModProcessor.h"
#include "effects/modulation/VnRndPannerProcessor.h"
#include "effects/modulation/VnTremoloPanProcessor.h"
#include "effects/modulation/VnVowelProcessor.h"
#include "effects/reverb/VnReverbProcessor.h"
#include "effects/spectral/OnePoleFilterProcessor.h"
#include "effects/spectral/VnFreqShifterProcessor.h"
#include "effects/spectral/VnPitchShifterProcessor.h"

namespace
{
template <typename Effect>
std::unique_ptr<VnFxProcessorBase> create()
{
    return std::make_unique<Effect>();
}
} // namespace

const std::array<EffectListEntry, EffectType::count> effectList { {
    { "None", create<VnBlankProcessor> },
    { "Delay", create<VnSimpleDelayProcessor> },
    { "EnvDelay", create<VnEnvDelayProcessor> },
    { "PingPong", create<VnPingPongDelayProcessor> },
    { "Reverb", create<VnReverbProcessor> },
    { "Chorus", create<VnChorusProcessor> },
    { "Flanger", create<VnFlangerProcessor> },
    { "Phaser", create<VnPhaserProcessor> },
    { "Comb Filter", create<VnCombProcessor> },
    { "Tremolo/Pan", create<VnTremoloPanProcessor> },
    { "Random Pan", create<VnRndPannerProcessor> },
    { "RingMod", create<VnRingModProcessor> },
    { "Formant", create<VnVowelProcessor> },
    { "Freq Shifter", create<VnFreqShifterProcessor> },
    { "Pitch Shifter", create<VnPitchShifterProcessor> },
    { "Clipper", create<VnFoldBackerProcessor> },
    { "Lofi", create<VnLofiProcessor> },
    { "OverDrive", create<VnOverDriveProcessor> },
    { "Compressor", create<VnCompressorProcessor> },
    { "EnvShaper", create<VnEnvShaperProcessor> },
    { "Gate", create<VnGateProcessor> },
    { "HPLP", create<OnePoleFilterProcessor> },
    { "Reverse Delay", create<VnReverseDelayProcessor> },
    { "M-Tap Delay", create<VnMTapDelayProcessor> },
} };

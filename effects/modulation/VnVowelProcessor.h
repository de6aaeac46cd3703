#pragma once

#include "effects/LfoEffectProcessor.h"
#include "effects/dsp/WavetableLfo.h"
#include "effects/modulation/BandpassBiquad.h"
#include "effects/modulation/ModulationEngine.h"

/** One channel of Formant: three parallel band-passes that glide, block by block, from vowel to vowel. */
class VowelEngine : public ModulationEngine
{
public:
    explicit VowelEngine (float sampleRate);

    void setSampleRate (float newSampleRate) noexcept;
    void reset() noexcept;
    void process (float* samples, const float* phases, int numSamples) noexcept;

    void setMod (float x) noexcept { modRamp.setTargetValue (expCurve (x)); }
    void setVowel (float x) noexcept;

private:
    /** One formant. Its frequency and gain set out from 0 for the first vowel. */
    struct Band
    {
        explicit Band (float sampleRate) noexcept;

        BandpassBiquad filter;
        Ramp formantRamp, gainRamp;
    };

    void followSweep (float phase) noexcept;

    static constexpr int noVowel = -1;

    float sampleRate;
    std::atomic<int> vowelIndex { 0 };
    int lastIndex = noVowel;
    Ramp modRamp;
    WavetableLfo sweep;
    std::array<Band, 3> bands;
};

/** Formant: a vowel filter on each channel, which the LFO steps through the five vowels. */
class VnVowelProcessor final : public LfoEffectProcessor<VowelEngine>
{
public:
    enum Control
    {
        rate,
        mod,
        vowel,
        gain,
        mix,
        width
    };

    VnVowelProcessor() : LfoEffectProcessor (0.05f, 8.0f, Start::mono) {}

    void setParameter (int index, float value) override;
};

/*
 * Shapes the input with three band-passes in parallel, whose frequencies and gains come from a
 * table of vowels. At the start of each block the LFO phase picks a table row, and a changed row
 * gives the band ramps new targets. The filters are then retuned one ramp step at a time, and
 * their weighted sum is mixed with the dry signal. The knobs only set values that the next block
 * picks up.
 */
#include "effects/modulation/VnVowelProcessor.h"

#include "effects/dsp/LocalCopy.h"

namespace
{
struct Formant
{
    float frequencyHz, gainDb;
};

constexpr int numVowels = 5;

// Rows are picked by vowel index and columns by band. The sweep moves through neighbouring rows,
// so their order is audible.
constexpr Formant vowels[numVowels][3] {
    { { 375.0f, -3.0f }, { 1810.0f, -23.0f }, { 2500.0f, -27.0f } }, // i
    { { 530.0f, -2.0f }, { 1500.0f, -17.0f }, { 2500.0f, -24.0f } }, // e
    { { 700.0f, -1.0f }, { 1200.0f, -5.0f }, { 2600.0f, -28.0f } },  // a
    { { 350.0f, -3.0f }, { 640.0f, -19.0f }, { 2550.0f, -43.0f } },  // o
    { { 500.0f, -1.0f }, { 1200.0f, -10.0f }, { 2675.0f, -27.0f } }, // u
};

constexpr float stepsAtFullSweep = 16.0f;
// The band ramps advance once per block, not per sample. At 48 kHz this gives about 31 steps, and
// so a glide of about 31 blocks.
constexpr double formantRampSeconds = 0.00065;
constexpr double gainRampSeconds = 0.0006;
constexpr float makeUpGain = 3.0f;
} // namespace

VowelEngine::Band::Band (float rate) noexcept
    : formantRamp (rate, 0.0f, formantRampSeconds), gainRamp (rate, 0.0f, gainRampSeconds)
{
}

VowelEngine::VowelEngine (float rate)
    : ModulationEngine (rate, 0.0f, 1.0f),
      sampleRate (rate),
      modRamp (rate, 0.0f),
      bands { Band (rate), Band (rate), Band (rate) }
{
}

void VowelEngine::setSampleRate (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, mix, modRamp);

    for (auto& band : bands)
    {
        setSampleRateOf (sampleRate, band.formantRamp, band.gainRamp);
        // process() tunes a filter only while its ramp moves, so a settled band would otherwise
        // keep coefficients meant for the old rate.
        band.filter.tune (band.formantRamp.getTargetValue(), sampleRate);
    }
}

void VowelEngine::reset() noexcept
{
    lastIndex = noVowel;
    setMod (0.0f);
    setVowel (0.0f);
    mix.reset (1.0f, 1.0f);
}

void VowelEngine::setVowel (float x) noexcept
{
    // The cast truncates: 0.74 gives 2, and index 4 is reached only at the very top of the
    // control.
    vowelIndex = juce::jlimit (0, numVowels - 1, (int) (4.0f * x));
}

void VowelEngine::followSweep (float phase) noexcept
{
    const auto steps = juce::roundToInt (stepsAtFullSweep * (modRamp.getNextValue() * sweep.lookup (phase)));
    // The sum may leave the table on either side and wraps round: vowel 1 with -3 steps gives -2,
    // which becomes row 3.
    const auto index = juce::negativeAwareModulo (vowelIndex + steps, numVowels);

    // The new index is stored even as it is compared. After a reset noVowel matches no row, so the
    // first block sets the targets.
    if (std::exchange (lastIndex, index) == index)
        return;

    for (size_t i = 0; i < bands.size(); ++i)
    {
        bands[i].formantRamp.setTargetValue (vowels[index][i].frequencyHz);
        bands[i].gainRamp.setTargetValue (decibelsToGain (vowels[index][i].gainDb));
    }
}

void VowelEngine::process (float* samples, const float* phases, int numSamples) noexcept
{
    followSweep (phases[0]);

    for (auto& band : bands)
        if (band.formantRamp.isSmoothing())
            band.filter.tune (band.formantRamp.getNextValue(), sampleRate);

    const auto lowGain = bands[0].gainRamp.getNextValue();
    const auto midGain = bands[1].gainRamp.getNextValue();
    const auto highGain = bands[2].gainRamp.getNextValue();
    auto* wet = wetBuffer[0];

    // Taken after the tuning, so that the loop runs on this block's coefficients.
    LocalCopy low { bands[0].filter }, mid { bands[1].filter }, high { bands[2].filter };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto x = samples[i];
        wet[i] = lowGain * low.process (x) + midGain * mid.process (x) + highGain * high.process (x);
    }

    mix.apply (samples, wet, numSamples, makeUpGain);
}

void VnVowelProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case rate: lfo.setRate (value); break;
        case mod: forEachEngine ([=] (auto& engine) { engine.setMod (value); }); break;
        case vowel: forEachEngine ([=] (auto& engine) { engine.setVowel (value); }); break;
        case gain: forEachEngine ([=] (auto& engine) { engine.setGain (value); }); break;
        case mix: forEachEngine ([=] (auto& engine) { engine.setMix (value); }); break;
        case width: stereo = isOn (value); break;
    }
}

/*
 * Shapes the attack and sustain of a stereo signal with envelope followers that run on the sum of
 * both channels. The followers work in pairs, and the differences within the pairs decide how much
 * of the filtered input is added to the wet signal or taken from it. process() derives changed
 * coefficients first, then shapes a block into work, clips it softly and mixes it with the input.
 */
#include "effects/dynamics/VnEnvShaperProcessor.h"

#include "effects/dsp/ControlMaps.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
constexpr float silentEnvelope = 1.0e-10f;

// The share of the gap to the level that a follower closes per sample: an exponent of -1.5 gives
// about 0.032.
float attackCoefficient (float exponent) noexcept
{
    return (float) std::pow (10.0, (double) exponent);
}

// What a follower keeps per sample while it falls: -3.4 gives about 0.9996.
float releaseFactor (float exponent) noexcept
{
    return (float) (1.0 - std::pow (10.0, (double) exponent));
}

/** Close to tanh, and level at 1.0022. */
float softClip (float x) noexcept
{
    // The curve has long been flat here, and a little further out the fourth powers would overflow.
    constexpr float largestInput = 1.0e9f;

    const auto magnitude = std::min (std::abs (x), largestInput);
    const auto square = magnitude * magnitude;
    const auto numerator =
        0.8785525f * (square * magnitude) + 0.9403502f * square + 2.4235096f * magnitude + 2.3956318f;
    const auto denominator = magnitude * (1.0f + 0.876635f * magnitude) * (square + 2.363658f) + 2.3971026f;
    return std::copysign (magnitude * numerator / denominator, x);
}
} // namespace

EnvShaperEngine::EnvShaperEngine (float sampleRate) : mix (sampleRate, 0.0f, 1.0f)
{
    // These are set once and not derived again. With the same release, fast and slow differ only
    // in their attack; with the same attack, sustainA and sustainB differ only in their release.
    releaseFactors[fast] = releaseFactors[slow] = releaseFactor (-3.4f);
    attackCoefficients[sustainA] = attackCoefficients[sustainB] = attackCoefficient (-1.4f);
}

void EnvShaperEngine::reset() noexcept
{
    state = {};
    setAttackBoost (true);
    setSustainBoost (true);
    setAttack (0.0f);
    setSustain (0.0f);
    mix.reset (1.0f, 1.0f);
}

void EnvShaperEngine::setAttack (float x) noexcept
{
    controls.set (Control::attack, x);
}

void EnvShaperEngine::setSustain (float x) noexcept
{
    controls.set (Control::sustain, x);
}

void EnvShaperEngine::setAttackBoost (bool shouldBoost) noexcept
{
    controls.set (Control::attackBoost, shouldBoost ? 1.0f : 0.0f);
}

void EnvShaperEngine::setSustainBoost (bool shouldBoost) noexcept
{
    controls.set (Control::sustainBoost, shouldBoost ? 1.0f : 0.0f);
}

void EnvShaperEngine::deriveCoefficients (const Controls::Values& control) noexcept
{
    const auto attackKnob = control[Control::attack];
    const auto attackShape =
        control[Control::attackBoost] > 0.0f ? 0.5f + 0.5f * attackKnob : 0.5f - 0.495f * attackKnob;
    const auto attackBoosts = attackShape > 0.5f;
    // A knob at 0 gives a shape of 0.5 and an exponent of -1.5 for both followers, so they move
    // alike. Full boost, shape 1, takes the slow one to -4, and its lag makes the difference
    // positive; full cut, shape 0.005, takes the fast one to -3.975, and the difference turns
    // negative.
    attackCoefficients[fast] = attackCoefficient (attackBoosts ? -1.5f : 5.0f * attackShape - 4.0f);
    attackCoefficients[slow] = attackCoefficient (attackBoosts ? 1.0f - 5.0f * attackShape : -1.5f);

    const auto sustainKnob = control[Control::sustain];
    const auto sustainShape =
        control[Control::sustainBoost] > 0.0f ? 0.5f + 0.5f * sustainKnob : 0.5f - 0.4f * sustainKnob;
    const auto sustainBoosts = sustainShape > 0.5f;
    // A shape of 0.5 again makes both equal, at -4.5. Full boost gives sustainB -3.15, so it falls
    // sooner and the difference is positive in the tail; full cut, shape 0.1, gives sustainA -3.42
    // instead.
    releaseFactors[sustainA] = releaseFactor (sustainBoosts ? -4.5f : -3.15f - 2.7f * sustainShape);
    releaseFactors[sustainB] = releaseFactor (sustainBoosts ? 2.7f * sustainShape - 5.85f : -4.5f);
}

void EnvShaperEngine::process (float* left, float* right, int numSamples) noexcept
{
    controls.deriveIfChanged ([this] (const Controls::Values& control) { deriveCoefficients (control); });
    shape (left, right, work[0], work[1], numSamples);

    // shape() has stored its local copy back by now, so this sees current values. Clearing stops
    // the decaying state from running down into denormal numbers.
    if (state.followers[fast] < silentEnvelope)
        state = {};

    for (auto* wet : { work[0], work[1] })
        for (int i = 0; i < numSamples; ++i)
            wet[i] = softClip (wet[i]);

    mix.apply (left, right, work[0], work[1], numSamples);
}

void EnvShaperEngine::shape (const float* left, const float* right, float* wetLeft, float* wetRight,
                             int numSamples) noexcept
{
    const auto attacks = attackCoefficients;
    const auto releases = releaseFactors;
    LocalCopy now { state };
    auto& followers = now.followers;

    for (int i = 0; i < numSamples; ++i)
    {
        now.toneLeft = 0.036f * now.toneLeft + 0.964f * left[i];
        now.toneRight = 0.036f * now.toneRight + 0.964f * right[i];
        const auto level = std::abs (left[i] + right[i]);

        for (std::size_t f = 0; f < numFollowers; ++f)
        {
            // A rise closes part of the gap to the level, while a fall ignores the level and
            // shrinks by a fixed factor.
            const auto risen = followers[f] + (level - followers[f]) * attacks[f];
            const auto fallen = followers[f] * releases[f];
            followers[f] = level > followers[f] ? risen : fallen;
        }

        const auto emphasis = (followers[fast] - followers[slow]) + (followers[sustainA] - followers[sustainB]);
        wetLeft[i] = left[i] + emphasis * now.toneLeft;
        wetRight[i] = right[i] + emphasis * now.toneRight;
    }
}

void VnEnvShaperProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case attack: engine->setAttack (value); break;
        case sustain: engine->setSustain (value); break;
        case gain: engine->mix.setGain (mapToGain (value)); break;
        case mix: engine->mix.setMix (value); break;
        // The parameter switches cutting on, so the engine takes its opposite.
        case cutAttack: engine->setAttackBoost (! isOn (value)); break;
        case cutSustain: engine->setSustainBoost (! isOn (value)); break;
    }
}

#pragma once

#include "effects/StereoEngineProcessor.h"
#include "effects/dsp/ControlSet.h"
#include "effects/dsp/DryWetMix.h"
#include "effects/dsp/WorkBuffer.h"

/** Both channels of EnvShaper. Two followers that rise at different speeds part at an onset, and two that fall at
    different speeds part in a tail; the gaps between them raise or lower the signal, which is then clipped softly.

    The coefficients are per sample, so the effect is quicker at higher sample rates. They are derived from the
    controls at the start of a block.
*/
class EnvShaperEngine
{
public:
    explicit EnvShaperEngine (float sampleRate);

    void setSampleRate (float sampleRate) noexcept { mix.setSampleRate (sampleRate); }
    void growBuffers (int numSamples) { work.grow (numSamples); }
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

    void setAttack (float x) noexcept;
    void setSustain (float x) noexcept;
    void setAttackBoost (bool shouldBoost) noexcept;
    void setSustainBoost (bool shouldBoost) noexcept;

    DryWetMix mix;

private:
    enum Follower
    {
        fast,
        slow,
        sustainA,
        sustainB,
        numFollowers
    };

    using PerFollower = std::array<float, numFollowers>;

    enum class Control
    {
        attack,
        sustain,
        attackBoost,
        sustainBoost
    };

    using Controls = ControlSet<Control, 4>;

    struct State
    {
        PerFollower followers {};
        float toneLeft = 0.0f, toneRight = 0.0f;
    };

    void deriveCoefficients (const Controls::Values&) noexcept;
    void shape (const float* left, const float* right, float* wetLeft, float* wetRight, int numSamples) noexcept;

    Controls controls { { 0.0f, 0.0f, 1.0f, 1.0f } };
    PerFollower attackCoefficients {}, releaseFactors {};
    State state;
    WorkBuffer<2> work;
};

/** EnvShaper: boosts or cuts the attacks and the tails of notes. */
class VnEnvShaperProcessor final : public StereoEngineProcessor<EnvShaperEngine>
{
public:
    enum Control
    {
        attack,
        sustain,
        gain,
        mix,
        cutAttack = EffectControls::button2,
        cutSustain
    };

    void setParameter (int index, float value) override;
};

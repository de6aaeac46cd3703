/*
 * Reads four taps from one delay line per channel and mixes them by the levels and pans of a
 * chosen pattern. The setters store targets and control values, which process takes up at the
 * start of a block before it runs the sample loop on local state. Inside the loop the last tap
 * goes back through a limit and a DC blocker, into its own line or, with spread on, into the other
 * channel's. The mixed taps are damped outside that loop and added to the input at the end.
 */
#include "effects/delay/VnMTapDelayProcessor.h"

#include "effects/delay/FeedbackCeiling.h"
#include "effects/dsp/LocalCopy.h"

namespace
{
template <typename Value>
using PerTap = std::array<Value, MTapDelayEngine::numTaps>;

constexpr DelayTime::Character timing { /* firstTimeKnob */ 0.499f, /* timeRampSeconds */ 0.0004, /* dipDepth */ 0.77f,
                                        /* firstDipRampSeconds */ 0.00045, /* dipRampSeconds */ 0.0004 };
constexpr float timeSmootherHz = 0.42f;
constexpr double lineSeconds = DelayTime::longestSeconds + DelayLine::spareSeconds; // the last tap is at the time
constexpr float openHz = 17000.0f;
constexpr float makeUpGain = 1.2f;

// At a time of 0.8 s the taps sit at 0.2, 0.4, 0.6 and 0.8 s. The last share sets the distance
// between repeats, because that tap alone feeds back.
constexpr PerTap<float> shareOfTime { 0.25f, 0.5f, 0.75f, 1.0f };

// What one mode does with the four taps. A pan of 0 is fully left and 1 fully right, and pans
// count only while spread is on. A tap of level 0 is still read.
struct Pattern
{
    PerTap<float> levels, pans;
};

// clang-format off
constexpr std::array<Pattern, 12> patterns { {
    { { 1, 0, 0, 0 }, { 0.5f, 0,    0,    0    } },
    { { 0, 1, 0, 0 }, { 0,    0.5f, 0,    0    } },
    { { 0, 0, 1, 0 }, { 0,    0,    0.5f, 0    } },
    { { 0, 0, 0, 1 }, { 0,    0,    0,    0.5f } },
    { { 1, 1, 0, 0 }, { 0.2f, 0.8f, 0,    0    } },
    { { 0, 1, 1, 0 }, { 0,    0.2f, 0.8f, 0    } },
    { { 0, 0, 1, 1 }, { 0,    0,    0.2f, 0.8f } },
    { { 1, 0, 1, 0 }, { 0.2f, 0,    0.8f, 0    } },
    { { 0, 1, 0, 1 }, { 0,    0.2f, 0,    0.8f } },
    { { 1, 1, 1, 0 }, { 0.2f, 0.5f, 0.8f, 0    } },
    { { 0, 1, 1, 1 }, { 0,    0.2f, 0.5f, 0.8f } },
    { { 1, 1, 1, 1 }, { 0.2f, 0.4f, 0.6f, 0.8f } },
} };
// clang-format on
} // namespace

MTapDelayEngine::Side::Side (float rate, DelayMemory& memory)
    : delayLine (memory, lineSeconds), tapGains { { { rate, 0.0f }, { rate, 0.0f }, { rate, 0.0f }, { rate, 0.0f } } }
{
}

void MTapDelayEngine::Side::setSampleRate (float rate)
{
    delayLine.setSampleRate (rate);

    for (auto& gain : tapGains)
        gain.setSampleRate (rate);
}

void MTapDelayEngine::Side::clear() noexcept
{
    // The gains keep their values, so that the pattern outlives a reset.
    delayLine.clear();
    taps = {};
}

/** A Side held in locals for the length of one block, with its gains moved on by one step. */
class MTapDelayEngine::SideBlock
{
public:
    // Building a block moves the gain ramps, so there must be exactly one per side and audio
    // block; a second one would make the gains glide twice as fast.
    explicit SideBlock (Side& side) noexcept : line (side.delayLine), blocker (side.dcBlocker), taps (side.taps)
    {
        for (std::size_t k = 0; k < numTaps; ++k)
            gains[k] = side.tapGains[k].getNextValue();
    }

    struct Echoes
    {
        float mix = 0.0f, lastTap = 0.0f;
    };

    Echoes read (const PerTap<DelayLine::Position>& positions) noexcept
    {
        Echoes echoes;

        // The order matters: lastTap is overwritten on each turn and so ends up holding the
        // longest tap, taken before its gain. The feedback therefore carries on in patterns that
        // keep the last tap silent, such as the first one.
        for (std::size_t k = 0; k < numTaps; ++k)
        {
            echoes.lastTap = taps[k].read (line, positions[k]);
            echoes.mix += echoes.lastTap * gains[k];
        }

        return echoes;
    }

    DelayLine::Head line;
    LocalCopy<DcBlocker> blocker;

private:
    LocalCopy<PerTap<AllpassTap>> taps;
    PerTap<float> gains;
};

MTapDelayEngine::MTapDelayEngine (float rate, DelayMemory& memory)
    : time (rate, timing),
      output (rate),
      sampleRate (rate),
      feedbackRamp (rate, 0.5f),
      timeSmoother (rate, timeSmootherHz),
      sideLeft (rate, memory),
      sideRight (rate, memory),
      damping (rate, { rate, openHz }, openHz)
{
}

void MTapDelayEngine::setSampleRate (float newSampleRate)
{
    // The gains jump to their targets, which must first take up the latest pattern.
    applyPattern();
    sampleRate = newSampleRate;
    setSampleRateOf (sampleRate, time, output, feedbackRamp, timeSmoother, sideLeft, sideRight, damping);
}

void MTapDelayEngine::reset() noexcept
{
    sideLeft.clear();
    sideRight.clear();
    timeSmoother.reset();
    damping.reset();
    time.reset();
    output.reset();
    setFeedback (0.5f);
    setDamping (0.0f);
}

void MTapDelayEngine::setMode (float x) noexcept
{
    constexpr auto numModes = (int) patterns.size();
    // Splits 0 to 1 into twelve equal steps: 0.5 gives 6, the pattern of the third and fourth
    // taps. An x of 1 would give 12, one past the end of the table, and is held at 11.
    controls.set (Control::mode, (float) juce::jlimit (0, numModes - 1, (int) (numModes * x)));
}

void MTapDelayEngine::setSpread (bool shouldSpread) noexcept
{
    controls.set (Control::spread, shouldSpread ? 1.0f : 0.0f);
}

void MTapDelayEngine::setDamping (float x) noexcept
{
    damping.setTargetCutoff (mapToDampingCutoff (x, openHz));
}

void MTapDelayEngine::applyPattern() noexcept
{
    controls.deriveIfChanged (
        [this] (const Controls::Values& control)
        {
            // The mode was stored as a whole number already limited to the table, so the cast back
            // to an index is exact.
            const auto& [levels, pans] = patterns[(std::size_t) control[Control::mode]];
            crossFeedback = control[Control::spread] > 0.0f;

            for (std::size_t k = 0; k < numTaps; ++k)
            {
                // Equal-power panning: the squares of the left and right gains add up to the
                // square of the level. A pan of 0.2 gives about 0.894 on the left and 0.447 on the
                // right. Without spread both sides get the full level.
                sideLeft.tapGains[k].setTargetValue (crossFeedback ? levels[k] * std::sqrt (1.0f - pans[k])
                                                                   : levels[k]);
                sideRight.tapGains[k].setTargetValue (crossFeedback ? levels[k] * std::sqrt (pans[k]) : levels[k]);
            }
        });
}

void MTapDelayEngine::process (float* left, float* right, int numSamples) noexcept
{
    // Comes before the side blocks are built, so that their step of the gain ramps already heads
    // for the new pattern.
    applyPattern();
    const auto feedback = feedbackRamp.getNextValue();
    const auto dip = time.getNextFeedbackDip();
    const auto targetSeconds = time.getNextSeconds();
    auto* wetLeft = wetBuffer[0];
    auto* wetRight = wetBuffer[1];
    // The cutoffs move before the filters are copied into locals below, so that this block is
    // filtered with the new values.
    damping.advance();

    SideBlock l { sideLeft }, r { sideRight };
    LocalCopy smoother { timeSmoother };
    LocalCopy dampingLeft { damping.left };
    LocalCopy dampingRight { damping.right };

    PerTap<DelayLine::Position> positions;
    // No delay time is negative, so the first sample counts as a change and fills the positions
    // before anything reads them.
    auto lastSeconds = -1.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        // The positions are worked out again only when the smoothed time has moved, which saves
        // four conversions per sample once it has settled. Those found on the left line serve the
        // right one too, as both lines have the same length and sample rate.
        if (const auto seconds = smoother.lowPass (targetSeconds); seconds != std::exchange (lastSeconds, seconds))
            for (std::size_t k = 0; k < numTaps; ++k)
                positions[k] = l.line.locate (sampleRate * (shareOfTime[k] * seconds));

        const auto echoesLeft = l.read (positions);
        const auto echoesRight = r.read (positions);
        // The limit comes after the gains, and the blocker then removes any constant offset before
        // it can build up from one repeat to the next.
        const auto feedbackLeft = l.blocker.process (limitEchoFeedback (echoesLeft.lastTap * feedback * dip));
        const auto feedbackRight = r.blocker.process (limitEchoFeedback (echoesRight.lastTap * feedback * dip));

        // Both sides have been read by now. Writing one line before reading the other would put
        // the crossed paths a sample apart in order.
        l.line.write (left[i] + (crossFeedback ? feedbackRight : feedbackLeft));
        r.line.write (right[i] + (crossFeedback ? feedbackLeft : feedbackRight));

        wetLeft[i] = dampingLeft.lowPass (echoesLeft.mix);
        wetRight[i] = dampingRight.lowPass (echoesRight.mix);
    }

    output.addTo (left, right, wetLeft, wetRight, numSamples, makeUpGain);
}

void VnMTapDelayProcessor::setParameter (int index, float value)
{
    switch (index)
    {
        case time: engine->time.setTimeKnob (value); break;
        case mode: engine->setMode (value); break;
        case feedback: engine->setFeedback (value); break;
        case hiDamp: engine->setDamping (value); break;
        case level: engine->output.setLevel (value); break;
        case sync: engine->time.setSync (isOn (value)); break;
        case spread: engine->setSpread (isOn (value)); break;
    }
}

#pragma once

#include "effects/dsp/Approximations.h"

/** Splits a signal into two copies that lie close to 90 degrees apart across the audio band. */
class HilbertTransformer
{
public:
    struct Output
    {
        float inPhase, quadrature;
    };

    Output process (float x) noexcept
    {
        return { inPhaseSecond.process (inPhaseFirst.process (x)),
                 quadratureSecond.process (quadratureFirst.process (x)) };
    }

private:
    /** A second-order all-pass in transposed direct form II. */
    struct Section
    {
        float process (float x) noexcept
        {
            const auto y = a2 * x + s1;
            s1 = snapToZero (a1 * x - a1 * y + s2);
            s2 = snapToZero (x - a2 * y);
            return y;
        }

        float a1, a2;
        float s1 = 0.0f, s2 = 0.0f;
    };

    Section inPhaseFirst { -1.94632f, 0.94657f };
    Section inPhaseSecond { -0.83774f, 0.06338f };
    Section quadratureFirst { 0.02569f, -0.260502f };
    Section quadratureSecond { -1.8685f, 0.870686f };
};

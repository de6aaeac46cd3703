#pragma once

#include <cmath>

/** The coefficient of a one-pole level follower, from a time constant and the sample rate. */
class EnvelopeDetector
{
public:
    virtual ~EnvelopeDetector() = default;

    void setTiming (float timeMs, float sampleRate) noexcept
    {
        coefficient = (float) std::pow (remainderAfterTime(), (double) (1000.0f / (timeMs * sampleRate)));
    }

    float getCoefficient() const noexcept { return coefficient; }

private:
    /** How much of a step is still to go when the time has passed. */
    virtual double remainderAfterTime() const noexcept { return std::exp (-1.0); }

    float coefficient = 0.0f;
};

namespace Limiter2
{
/** A follower that closes 99 % of a step in its time. */
class FastEnvelope final : public EnvelopeDetector
{
    double remainderAfterTime() const noexcept override { return 0.01; }
};
} // namespace Limiter2

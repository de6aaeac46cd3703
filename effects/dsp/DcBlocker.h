#pragma once

/** Keeps a constant offset from building up in a feedback loop. */
class DcBlocker
{
public:
    float process (float x) noexcept
    {
        y1 = x - x1 + 0.995f * y1;
        x1 = x;
        return y1;
    }

private:
    float x1 = 0.0f, y1 = 0.0f;
};

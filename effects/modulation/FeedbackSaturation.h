#pragma once

/** Leaves a quiet feedback signal nearly as it is, and keeps any other below 0.945. */
inline float saturateFeedback (float x) noexcept
{
    return x / (1.0f + 0.28f * x * x);
}

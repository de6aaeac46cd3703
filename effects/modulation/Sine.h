#pragma once

/** Writes sin (2 pi x phase) for phases from 0 to 1, in place if need be.

    Each value is the double-precision sine of the single-precision angle, rounded to float: what std::sin gives, at a
    fraction of its cost.
*/
void renderSine (const float* phases, float* sines, int numSamples) noexcept;

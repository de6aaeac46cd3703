#pragma once

/** Turns a phase into two carriers, the second a quarter of a cycle ahead of the first.

    They move on every fifth sample only, and through a smoothing, so they grow weaker as their frequency rises.
*/
class QuadratureOscillator
{
public:
    void render (float* first, float* second, const float* phases, int numSamples) noexcept;

private:
    float y1 = 0.0f, y2 = 0.0f;
    int samplesToHold = 0;
};

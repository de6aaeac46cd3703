#pragma once

/** Turns an LFO phase into a bell that is 0 at both ends of the cycle and 1 in the middle. */
class WavetableLfo
{
public:
    /** Moves a twentieth of the way to the bell's height at a phase from 0 to 1, and returns where it got to. */
    float lookup (float phase) noexcept;

private:
    float output = 0.0f;
};

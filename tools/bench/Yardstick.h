#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/*  Shared machines are noisy, so each measurement is timed next to a yardstick, one one-pole low-pass over each
    channel of a stretch of noise, and the median of the ratios is reported.
*/

/** The time that the yardstick takes, in seconds. */
double timeYardstick();

/** Reports the median of what `timeOne` takes, in seconds, divided by `count`, in yardsticks. */
void measureInYardsticks (benchmark::State&, const std::function<double()>& timeOne, int count = 1);

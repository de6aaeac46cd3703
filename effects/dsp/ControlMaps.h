#pragma once

/*  Maps from a control value x (0 to 1) to a unit. Which steps are taken in double is part of the sound. */

/** From min to max in equal ratios; 0.5 gives their geometric mean. */
float mapToLogRange (float x, float min, float max) noexcept;

/** The free-running time of the delays: 30 ms to 1 s. */
float mapToDelayTime (float x) noexcept;

/** The two crossover points, for the filters and their labels: 50 Hz to 1.3 kHz, and 1.4 to 14 kHz. */
float mapToLowMidHz (float x) noexcept;
float mapToMidHighHz (float x) noexcept;

/** From 0 to 1, slowly at first. */
float expCurve (float x) noexcept;

/** From 0 to 1, steeply at first. */
float reverseExpCurve (float x) noexcept;

/** A damping knob: from openHz at 0 down to 300 Hz at 1. */
float mapToDampingCutoff (float x, float openHz) noexcept;

/** The HiDamp knob of the distortions: from 18 kHz at 0 down to 100 Hz at 1. */
float mapToToneCutoff (float x) noexcept;

/** 10^(dB / 20), with no floor. */
float decibelsToGain (float decibels) noexcept;

/** A gain knob: from unity to +rangeDb. */
float mapToGain (float x, float rangeDb = 12.0f) noexcept;

/** A threshold knob: from -60 dB to +6 dB, as an amplitude. */
float mapToThreshold (float x) noexcept;

/** The note that a synced time knob selects: from 13 (a thirty-second) at 0 to 1 (a half note) at 1. */
int noteLengthIndex (float x) noexcept;

/** The length of that note at a tempo. */
float noteLengthSeconds (float x, float bpm) noexcept;

/*
 * Checks an instance first by what can be read from it, then by the sound of a short render. The
 * first breach ends the check and is named in the result.
 */
#pragma once

#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

inline bool isFinite (const StereoSignal& signal)
{
    return std::isfinite (peak (signal.left)) && std::isfinite (peak (signal.right));
}

/** What must hold whatever an instance has been through. Call it while no other thread uses the instance. */
inline testing::AssertionResult isSound (ProcessorRig& rig)
{
    const auto& processor = rig.processor;

    /* The range check is negated so that NaN, for which both comparisons are false, fails too. */
    for (int i = 0; i < numParameters; ++i)
        if (const auto value = processor.getParameterValue (i); ! (value >= 0.0f && value <= 1.0f))
            return testing::AssertionFailure() << parameterId (i) << " is " << value;

    for (int band = 0; band < numBands; ++band)
    {
        auto digits = std::to_string (processor.getSlotOrder (band));
        /* Sorted, 31524 becomes 12345 and passes, while 11345 keeps its repeated digit and fails. */
        std::sort (digits.begin(), digits.end());

        if (digits != "12345")
            return testing::AssertionFailure() << "a slot order is " << processor.getSlotOrder (band);
    }

    if (const auto name = processor.getPresetName();
        ! juce::CharPointer_UTF8::isValidString (name.toRawUTF8(), (int) name.getNumBytesAsUTF8()))
        return testing::AssertionFailure() << "the preset name is no UTF-8";

    /* This runs processBlock on the calling thread, so the check itself moves the instance's audio
       state on. */
    if (! isFinite (rig.render (noise (2 * rig.blockSize))))
        return testing::AssertionFailure() << "a sample is not finite";

    return testing::AssertionSuccess();
}

#pragma once

#include "effects/VnFxProcessorBase.h"

/** None: leaves the block as it is. */
class VnBlankProcessor final : public VnFxProcessorBase
{
public:
    void init() override {}
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&, int) override {}
};

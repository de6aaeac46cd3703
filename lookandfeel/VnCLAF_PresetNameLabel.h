#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** The preset's name in the header: bare text on one line. */
class VnCLAF_PresetNameLabel final : public VnCLAF_Base
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
};

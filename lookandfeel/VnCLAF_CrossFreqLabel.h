#pragma once

#include "lookandfeel/VnCLAF_Base.h"

/** Shows a crossover knob's value (0 to 1) as a frequency. The label's name ("low/mid", "mid/high") picks the range. */
class VnCLAF_CrossFreqLabel final : public VnCLAF_Base
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The frequency cut to a tenth, such as "254.9Hz" or "50Hz"; empty for a label of any other name. */
    static juce::String getFrequencyText (juce::Label&);
};

#include "lookandfeel/Kestrune_CLAF_FxPanel_UnipolarKnob.h"

#include "lookandfeel/EmbeddedFonts.h"

Kestrune_CLAF_FxPanel_UnipolarKnob::Kestrune_CLAF_FxPanel_UnipolarKnob()
    : KnobLook ({ juce::Colours::black, 0.13f, 0.06f, 0.12f })
{
}

juce::Path Kestrune_CLAF_FxPanel_UnipolarKnob::createRing (const Dial& dial, juce::Rectangle<int>) const
{
    return dial.createArc (1.25f, 2.75f, ringInnerProportion);
}

void Kestrune_CLAF_FxPanel_UnipolarKnob::drawKnobLabels (juce::Graphics& g, const juce::Slider& slider,
                                                         const Dial&) const
{
    const auto bounds = slider.getLocalBounds();
    const auto area = bounds.withTrimmedTop (bounds.proportionOfHeight (0.79f)).withTrimmedBottom (1);

    drawKnobCaption (g, slider, EmbeddedFonts::medium ((float) area.proportionOfHeight (1.2f)), area);
}

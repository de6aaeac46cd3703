#include "editor/panels/Kestrune_MasterFxPanel.h"

Kestrune_MasterFxPanel::Kestrune_MasterFxPanel (VnParamBase& parameters) : slotPanel (parameters)
{
    addAndMakeVisible (slotPanel);
}

void Kestrune_MasterFxPanel::resized()
{
    slotPanel.setBounds (getLocalBounds()
                             .withTrimmedTop (proportionOfHeightInt (0.22f))
                             .withTrimmedBottom (proportionOfHeightInt (0.183f))
                             .reduced (proportionOfWidthInt (0.021f), 0));
}

void Kestrune_MasterFxPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (juce::Colour (0xff323232));
    g.drawRect (getLocalBounds().toFloat(), proportionOfWidthFloat (0.01f));

    paintTitleStrip (g, "MASTER FX", { 0.81f, 0.01f, 0.6f, 0.63f });

    g.setColour (sectionBodyColour);
    g.fillRect (getLocalBounds().withTrimmedTop (proportionOfHeightInt (0.85f)));
}

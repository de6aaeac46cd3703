#include "lookandfeel/VnCLAF_CrossFreqKnob.h"

#include "lookandfeel/Dial.h"

void VnCLAF_CrossFreqKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                             float startAngle, float endAngle, juce::Slider& slider)
{
    const Dial dial ({ x, y, width, height }, 0.37f);

    g.setColour (juce::Colour (0xff808080));
    g.fillPath (dial.createArc (1.4f, 2.8f, 0.87f));

    if (! slider.isEnabled())
        return;

    juce::Path needle;
    needle.addRectangle (juce::Rectangle<float> (-0.09f, -0.8f, 0.18f, 0.7f) * dial.radius);

    g.setColour (juce::Colour (slider.isMouseOverOrDragging() ? 0xffdddddd : 0x7affffff));
    g.fillPath (needle, dial.turnedTo (juce::jmap (position, startAngle, endAngle)));
}

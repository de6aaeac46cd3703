#include "editor/KestruneAudioProcessorEditor.h"

bool KestruneAudioProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* KestruneAudioProcessor::createEditor()
{
    return new KestruneAudioProcessorEditor (*this);
}

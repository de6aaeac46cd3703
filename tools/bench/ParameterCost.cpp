/*  What one parameter change costs: by the route of a VST3 host's automation, which sets the parameter on the audio
    thread, and by the route of the editor's attachments, on the message thread.
*/

#include "core/parameters/ParamDefinitionTable.h"
#include "tools/bench/Instance.h"
#include "tools/bench/Yardstick.h"

#include <thread>

namespace
{
constexpr int numChanges = 200;

/** A parameter and two values in its own range, to go back and forth between. */
struct Change
{
    const char* what;
    int index;
    float first, second;
};

Change changeOf (benchmark::State& state)
{
    constexpr SlotAddress slot { 1, 2 };

    const Change changes[] {
        { "a knob", slot.controlIndex (0), 0.2f, 0.8f },
        { "a type", slot.typeIndex(), (float) EffectType::delay, (float) EffectType::chorus },
        { "a band switch", ParameterIndex::ofBand (0, BandControl::bypass), 0.0f, 1.0f },
    };

    const auto& change = changes[state.range (0)];
    state.SetLabel (change.what);
    return change;
}

float valueAt (const Change& change, int i)
{
    return i % 2 == 0 ? change.first : change.second;
}

void hostAutomation (benchmark::State& state)
{
    Instance instance;
    const auto change = changeOf (state);
    auto& parameter = *instance.processor.getValueTreeState().getParameter (parameterId (change.index));

    const auto timeChanges = [&]
    {
        double seconds = 0.0;
        std::thread audioThread (
            [&]
            {
                seconds = secondsTakenBy (
                    [&]
                    {
                        for (int i = 0; i < numChanges; ++i)
                            parameter.setValueNotifyingHost (parameter.convertTo0to1 (valueAt (change, i)));
                    });
            });

        audioThread.join();
        return seconds;
    };

    measureInYardsticks (state, timeChanges, numChanges);
}

void editorAttachment (benchmark::State& state)
{
    Instance instance;
    const auto change = changeOf (state);
    juce::ParameterAttachment attachment (
        *instance.processor.getValueTreeState().getParameter (parameterId (change.index)), [] (float) {});

    // A knob is dragged, and a menu or a switch changes its parameter in one go.
    const auto timeChanges = [&]
    {
        return secondsTakenBy (
            [&]
            {
                if (state.range (0) == 0)
                {
                    attachment.beginGesture();

                    for (int i = 0; i < numChanges; ++i)
                        attachment.setValueAsPartOfGesture (valueAt (change, i));

                    attachment.endGesture();
                }
                else
                {
                    for (int i = 0; i < numChanges; ++i)
                        attachment.setValueAsCompleteGesture (valueAt (change, i));
                }
            });
    };

    measureInYardsticks (state, timeChanges, numChanges);
}
} // namespace

BENCHMARK (hostAutomation)->DenseRange (0, 2)->UseManualTime()->Iterations (100)->Unit (benchmark::kMicrosecond);
BENCHMARK (editorAttachment)->DenseRange (0, 2)->UseManualTime()->Iterations (100)->Unit (benchmark::kMicrosecond);

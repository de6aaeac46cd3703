#pragma once

/*  The VST3 wrapper's component and controller as the host sees them: each method that may take memory, or call
    us, runs behind the boundary (HostBoundary.h) and answers kOutOfMemory or kInternalError, or a null or a 0,
    where it throws.

    Included by the patched wrapper inside its namespace juce, after its classes (WrapperPatches.cmake), so nothing
    may be included here. The guarding macros come from Vst3ViewBoundary.h, which the wrapper includes earlier.
*/

/** Also lets a block pass through when it throws, or when it is longer than the host announced. */
class GuardedVST3Component final : public JuceVST3Component
{
public:
    using JuceVST3Component::JuceVST3Component;

    tresult PLUGIN_API initialize (FUnknown* context) override
    {
        return prepare (announcedBlockSize(), [&] { return JuceVST3Component::initialize (context); });
    }

    tresult PLUGIN_API terminate() override { return KESTRUNE_GUARD_RESULT (JuceVST3Component::terminate()); }

    tresult PLUGIN_API connect (IConnectionPoint* other) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::connect (other));
    }

    tresult PLUGIN_API disconnect (IConnectionPoint* other) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::disconnect (other));
    }

    tresult PLUGIN_API notify (Vst::IMessage* message) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::notify (message));
    }

    Steinberg::int32 PLUGIN_API getBusCount (Vst::MediaType type, Vst::BusDirection direction) override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3Component::getBusCount (type, direction), Steinberg::int32 (0));
    }

    tresult PLUGIN_API getBusInfo (Vst::MediaType type, Vst::BusDirection direction, Steinberg::int32 index,
                                   Vst::BusInfo& info) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::getBusInfo (type, direction, index, info));
    }

    tresult PLUGIN_API activateBus (Vst::MediaType type, Vst::BusDirection direction, Steinberg::int32 index,
                                    TBool state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::activateBus (type, direction, index, state));
    }

    tresult PLUGIN_API setActive (TBool state) override
    {
        if (state == 0)
            return KESTRUNE_GUARD_RESULT (JuceVST3Component::setActive (state));

        return prepare (announcedBlockSize(), [&] { return JuceVST3Component::setActive (state); });
    }

    tresult PLUGIN_API setState (IBStream* state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::setState (state));
    }

    tresult PLUGIN_API getState (IBStream* state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::getState (state));
    }

    tresult PLUGIN_API setBusArrangements (Vst::SpeakerArrangement* inputs, Steinberg::int32 numInputs,
                                           Vst::SpeakerArrangement* outputs, Steinberg::int32 numOutputs) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::setBusArrangements (inputs, numInputs, outputs, numOutputs));
    }

    tresult PLUGIN_API getBusArrangement (Vst::BusDirection direction, Steinberg::int32 index,
                                          Vst::SpeakerArrangement& arrangement) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::getBusArrangement (direction, index, arrangement));
    }

    tresult PLUGIN_API setupProcessing (Vst::ProcessSetup& setup) override
    {
        return prepare ((int) setup.maxSamplesPerBlock, [&] { return JuceVST3Component::setupProcessing (setup); });
    }

    tresult PLUGIN_API setProcessing (TBool state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::setProcessing (state));
    }

    tresult PLUGIN_API process (Vst::ProcessData& data) override
    {
        // The wrapper's own buffers hold no more than the host announced.
        if (data.numSamples > roomyBlockSize)
            return passThrough (data), kResultTrue;

        const auto answer = KESTRUNE_GUARD_RESULT (JuceVST3Component::process (data));

        if (answer == kOutOfMemory || answer == kInternalError)
            passThrough (data);

        return answer;
    }

    Steinberg::int32 PLUGIN_API getUnitCount() override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3Component::getUnitCount(), Steinberg::int32 (0));
    }

    tresult PLUGIN_API getUnitInfo (Steinberg::int32 index, Vst::UnitInfo& info) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::getUnitInfo (index, info));
    }

    tresult PLUGIN_API getProgramName (Vst::ProgramListID list, Steinberg::int32 index, Vst::String128 name) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Component::getProgramName (list, index, name));
    }

private:
    /** Runs a call that sizes the wrapper's buffers for blocks of `blockSize`. Until it has succeeded, they hold
        the shorter of those blocks and the ones that they held before.
    */
    template <typename Call>
    tresult prepare (int blockSize, Call&& call)
    {
        roomyBlockSize = std::min (roomyBlockSize, blockSize);
        const auto answer = KESTRUNE_GUARD_RESULT (call());

        if (answer == kResultOk)
            roomyBlockSize = blockSize;

        return answer;
    }

    void passThrough (Vst::ProcessData& data) noexcept
    {
        for (Steinberg::int32 bus = 0; bus < data.numOutputs && data.outputs != nullptr; ++bus)
        {
            const auto* input = bus < data.numInputs && data.inputs != nullptr ? &data.inputs[bus] : nullptr;
            auto& output = data.outputs[bus];
            const auto numInputs = input != nullptr ? (int) input->numChannels : 0;

            if (processingIn64Bits())
                HostBoundary::passThrough (numInputs > 0 ? input->channelBuffers64 : nullptr, numInputs,
                                           output.channelBuffers64, (int) output.numChannels, (int) data.numSamples);
            else
                HostBoundary::passThrough (numInputs > 0 ? input->channelBuffers32 : nullptr, numInputs,
                                           output.channelBuffers32, (int) output.numChannels, (int) data.numSamples);
        }
    }

    int roomyBlockSize = 0; // the longest block that the wrapper's buffers hold for certain
};

class GuardedVST3EditController final : public JuceVST3EditController
{
public:
    using JuceVST3EditController::JuceVST3EditController;

    tresult PLUGIN_API initialize (FUnknown* context) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::initialize (context));
    }

    tresult PLUGIN_API terminate() override { return KESTRUNE_GUARD_RESULT (JuceVST3EditController::terminate()); }

    tresult PLUGIN_API connect (IConnectionPoint* other) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::connect (other));
    }

    tresult PLUGIN_API disconnect (IConnectionPoint* other) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::disconnect (other));
    }

    tresult PLUGIN_API notify (Vst::IMessage* message) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::notify (message));
    }

    tresult PLUGIN_API setComponentState (IBStream* state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::setComponentState (state));
    }

    tresult PLUGIN_API setState (IBStream* state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::setState (state));
    }

    tresult PLUGIN_API getState (IBStream* state) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getState (state));
    }

    Steinberg::int32 PLUGIN_API getParameterCount() override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::getParameterCount(), Steinberg::int32 (0));
    }

    tresult PLUGIN_API getParameterInfo (Steinberg::int32 index, Vst::ParameterInfo& info) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getParameterInfo (index, info));
    }

    tresult PLUGIN_API getParamStringByValue (Vst::ParamID id, Vst::ParamValue value, Vst::String128 text) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getParamStringByValue (id, value, text));
    }

    tresult PLUGIN_API getParamValueByString (Vst::ParamID id, Vst::TChar* text, Vst::ParamValue& value) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getParamValueByString (id, text, value));
    }

    Vst::ParamValue PLUGIN_API normalizedParamToPlain (Vst::ParamID id, Vst::ParamValue value) override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::normalizedParamToPlain (id, value), Vst::ParamValue (0));
    }

    Vst::ParamValue PLUGIN_API plainParamToNormalized (Vst::ParamID id, Vst::ParamValue value) override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::plainParamToNormalized (id, value), Vst::ParamValue (0));
    }

    Vst::ParamValue PLUGIN_API getParamNormalized (Vst::ParamID id) override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::getParamNormalized (id), Vst::ParamValue (0));
    }

    tresult PLUGIN_API setParamNormalized (Vst::ParamID id, Vst::ParamValue value) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::setParamNormalized (id, value));
    }

    tresult PLUGIN_API setComponentHandler (Vst::IComponentHandler* handler) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::setComponentHandler (handler));
    }

    IPlugView* PLUGIN_API createView (const char* name) override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::createView (name), (IPlugView*) nullptr);
    }

    tresult PLUGIN_API getMidiControllerAssignment (Steinberg::int32 bus, Steinberg::int16 channel,
                                                    Vst::CtrlNumber number, Vst::ParamID& id) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getMidiControllerAssignment (bus, channel, number, id));
    }

    tresult PLUGIN_API setChannelContextInfos (Vst::IAttributeList* list) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::setChannelContextInfos (list));
    }

    Steinberg::int32 PLUGIN_API getUnitCount() override
    {
        return KESTRUNE_GUARD_VALUE (JuceVST3EditController::getUnitCount(), Steinberg::int32 (0));
    }

    tresult PLUGIN_API getUnitInfo (Steinberg::int32 index, Vst::UnitInfo& info) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getUnitInfo (index, info));
    }

    tresult PLUGIN_API getProgramName (Vst::ProgramListID list, Steinberg::int32 index, Vst::String128 name) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3EditController::getProgramName (list, index, name));
    }
};

#undef KESTRUNE_GUARD_RESULT
#undef KESTRUNE_GUARD_VALUE

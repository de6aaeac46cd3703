#pragma once

/*  The VST3 wrapper's editor view as the host sees it: each method that may take memory, or call us, runs behind the
    boundary (HostBoundary.h) and answers kOutOfMemory or kInternalError where it throws. A view that cannot be
    attached whole is removed again, so that it leaves nothing behind and can be attached anew.

    Included by the patched wrapper inside JuceVST3EditController, after its view (WrapperPatches.cmake), so nothing
    may be included here. The two macros serve Vst3Boundary.h too, which the wrapper includes later and which ends
    them.
*/

#define KESTRUNE_GUARD_RESULT(call)                                                                                    \
    HostBoundary::answer ([&] { return call; }, Steinberg::tresult (kOutOfMemory), Steinberg::tresult (kInternalError))

#define KESTRUNE_GUARD_VALUE(call, refusal) HostBoundary::answer ([&] { return call; }, refusal)

class GuardedVST3Editor final : public JuceVST3Editor
{
public:
    using JuceVST3Editor::JuceVST3Editor;

    tresult PLUGIN_API isPlatformTypeSupported (FIDString type) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Editor::isPlatformTypeSupported (type));
    }

    tresult PLUGIN_API attached (void* parent, FIDString type) override
    {
        const auto answer = KESTRUNE_GUARD_RESULT (JuceVST3Editor::attached (parent, type));

        if (answer == kOutOfMemory || answer == kInternalError)
            KESTRUNE_GUARD_RESULT (JuceVST3Editor::removed());

        return answer;
    }

    tresult PLUGIN_API removed() override { return KESTRUNE_GUARD_RESULT (JuceVST3Editor::removed()); }

    tresult PLUGIN_API onSize (ViewRect* newSize) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Editor::onSize (newSize));
    }

    tresult PLUGIN_API getSize (ViewRect* size) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Editor::getSize (size));
    }

    tresult PLUGIN_API canResize() override { return KESTRUNE_GUARD_RESULT (JuceVST3Editor::canResize()); }

    tresult PLUGIN_API checkSizeConstraint (ViewRect* rectToCheck) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Editor::checkSizeConstraint (rectToCheck));
    }

    tresult PLUGIN_API setContentScaleFactor (const IPlugViewContentScaleSupport::ScaleFactor factor) override
    {
        return KESTRUNE_GUARD_RESULT (JuceVST3Editor::setContentScaleFactor (factor));
    }
};

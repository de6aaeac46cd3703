#pragma once

/*  Our own statement of the VST2 binary interface, as far as JUCE's wrappers use it. They dictate the names of the
    files in this folder and of everything in them; hosts dictate the numbers and the layouts.

    The wrappers include these files inside their namespace Vst2, so nothing may be included here.

    This file: the structure through which a host calls a plug-in.
*/

#define kVstVersion 2400

struct AEffect;

/** Host and plug-in each offer the other one function of this shape, which takes an opcode and its arguments. */
using AEffectDispatcherProc = intptr_t (*) (AEffect*, int32_t opcode, int32_t index, intptr_t value, void*, float);
using audioMasterCallback = AEffectDispatcherProc;

using AEffectProcessProc = void (*) (AEffect*, float** inputs, float** outputs, int32_t numSamples);
using AEffectProcessDoubleProc = void (*) (AEffect*, double** inputs, double** outputs, int32_t numSamples);
using AEffectSetParameterProc = void (*) (AEffect*, int32_t index, float value);
using AEffectGetParameterProc = float (*) (AEffect*, int32_t index);

struct AEffect
{
    int32_t magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    int32_t numPrograms, numParams, numInputs, numOutputs, flags;
    intptr_t ownedByHost[2];
    int32_t initialDelay;
    int32_t obsolete[3];
    void* object;
    void* user;
    int32_t uniqueID, version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    char padding[56];
};

static_assert (sizeof (AEffect) == (sizeof (void*) == 8 ? 192 : 144));

/** The bits of AEffect::flags. */
enum
{
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsCanDoubleReplacing = 1 << 12
};

/** What a host asks of a plug-in. */
enum
{
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effGetCurrentMidiProgram = 63,
    effGetSpeakerArrangement = 69,
    effSetTotalSampleToProcess = 73,
    effSetProcessPrecision = 77,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79
};

/** What a plug-in asks of its host. */
enum AudioMasterOpcodesX
{
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44
};

enum
{
    kPlugCategEffect = 1,      // an answer to effGetPlugCategory
    kVstProcessPrecision64 = 1 // an argument of effSetProcessPrecision
};

/** The editor's bounds. */
struct ERect
{
    int16_t top, left, bottom, right;
};

#pragma once

/*  The structures that travel with the opcodes of aeffect.h: time, events, pins and speakers. */

#include "aeffect.h"

/** The answer to audioMasterGetTime. */
struct VstTimeInfo
{
    double samplePos, sampleRate, nanoSeconds, ppqPos, tempo, barStartPos, cycleStartPos, cycleEndPos;
    int32_t timeSigNumerator, timeSigDenominator, smpteOffset, smpteFrameRate, samplesToNextClock, flags;
};

/** The bits of VstTimeInfo::flags. */
enum
{
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15
};

/** The values of VstTimeInfo::smpteFrameRate. */
enum
{
    kVstSmpte24fps,
    kVstSmpte25fps,
    kVstSmpte2997fps,
    kVstSmpte30fps,
    kVstSmpte2997dfps,
    kVstSmpte30dfps,
    kVstSmpteFilm16mm,
    kVstSmpteFilm35mm,
    kVstSmpte239fps = 10,
    kVstSmpte249fps,
    kVstSmpte599fps,
    kVstSmpte60fps
};

/** The values of VstEvent::type. */
enum
{
    kVstMidiType = 1,
    kVstSysExType = 6
};

/** Stands for a VstMidiEvent or a VstMidiSysexEvent. */
struct VstEvent
{
    int32_t type, byteSize, deltaFrames, flags;
    char body[16];
};

struct VstMidiEvent
{
    int32_t type, byteSize, deltaFrames, flags;
    int32_t noteLength, noteOffset;
    char midiData[4];
    char detune, noteOffVelocity, padding[2];
};

struct VstMidiSysexEvent
{
    int32_t type, byteSize, deltaFrames, flags;
    int32_t dumpBytes;
    intptr_t resvd1;
    char* sysexDump;
    intptr_t resvd2;
};

/** The argument of effProcessEvents. The list runs on past the end of the structure. */
struct VstEvents
{
    int32_t numEvents;
    intptr_t padding;
    VstEvent* events[2];
};

enum
{
    kVstMaxLabelLen = 64,
    kVstMaxShortLabelLen = 8
};

/** The answer to effGetInputProperties and effGetOutputProperties. */
struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    int32_t flags, arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char padding[48];
};

/** The bits of VstPinProperties::flags. */
enum
{
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
    kVstPinUseSpeaker = 1 << 2
};

struct VstSpeakerProperties
{
    float position[4];
    char name[64];
    int32_t type;
    char padding[28];
};

/** The values of VstSpeakerProperties::type. */
enum
{
    kSpeakerL = 1,
    kSpeakerR,
    kSpeakerC,
    kSpeakerLfe,
    kSpeakerLs,
    kSpeakerRs,
    kSpeakerLc,
    kSpeakerRc,
    kSpeakerS,
    kSpeakerSl,
    kSpeakerSr,
    kSpeakerTm,
    kSpeakerTfl,
    kSpeakerTfc,
    kSpeakerTfr,
    kSpeakerTrl,
    kSpeakerTrc,
    kSpeakerTrr,
    kSpeakerLfe2
};

/** The argument of effSetSpeakerArrangement. The list runs on past the end of the structure. */
struct VstSpeakerArrangement
{
    int32_t type, numChannels;
    VstSpeakerProperties speakers[8];
};

/** The values of VstSpeakerArrangement::type. */
enum
{
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty,
    kSpeakerArrMono,
    kSpeakerArrStereo,
    kSpeakerArrStereoSurround,
    kSpeakerArrStereoCenter,
    kSpeakerArrStereoSide,
    kSpeakerArrStereoCLfe,
    kSpeakerArr30Cine,
    kSpeakerArr30Music,
    kSpeakerArr31Cine,
    kSpeakerArr31Music,
    kSpeakerArr40Cine,
    kSpeakerArr40Music,
    kSpeakerArr41Cine,
    kSpeakerArr41Music,
    kSpeakerArr50,
    kSpeakerArr51,
    kSpeakerArr60Cine,
    kSpeakerArr60Music,
    kSpeakerArr61Cine,
    kSpeakerArr61Music,
    kSpeakerArr70Cine,
    kSpeakerArr70Music,
    kSpeakerArr71Cine,
    kSpeakerArr71Music,
    kSpeakerArr80Cine,
    kSpeakerArr80Music,
    kSpeakerArr81Cine,
    kSpeakerArr81Music,
    kSpeakerArr102
};

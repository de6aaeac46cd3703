#pragma once

/** The big-endian header of a stored VST2 bank. The VST3 module puts it in front of its state, so that a host can
    replace one module by the other in a project. See aeffect.h for the rules of this folder.
*/
struct fxBank
{
    int32_t chunkMagic, byteSize, fxMagic, version, fxID, fxVersion, numPrograms;
    char padding[128];

    struct
    {
        struct
        {
            int32_t size;
            char chunk[1]; // runs on for `size` bytes
        } data;
    } content;
};

static_assert (offsetof (fxBank, content.data.chunk) == 160);

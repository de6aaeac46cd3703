# Toolchain file for the Windows modules. KESTRUNE_WINDOWS_ARCH is x86 or x86_64.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${KESTRUNE_WINDOWS_ARCH})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRUNE_WINDOWS_ARCH)

if(KESTRUNE_WINDOWS_ARCH STREQUAL "x86")
    set(triplet i686-w64-mingw32)

    # x87 arithmetic would round differently and ignore flush-to-zero. SSE in turn needs a stack aligned to 16 bytes,
    # where a host promises only 4.
    set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
    set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
else()
    set(triplet x86_64-w64-mingw32)
endif()

set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)

# Nothing may need a DLL that Windows lacks.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

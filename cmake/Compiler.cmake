# Settings that hold for every target, JUCE included.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# A project must sound the same on every machine, so every operation is rounded on its own.
add_compile_options(-ffp-contract=off)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # A module's thread-local data is otherwise made for each thread as the thread first touches it, where the
    # loader ends the process if it finds no memory: a host's thread, the first time it serves the editor. In the
    # static block, made with each thread, it costs every thread the few bytes that the module keeps there.
    add_compile_options(-ftls-model=initial-exec)
endif()

if(KESTRUNE_SANITIZERS)
    # Line numbers and light optimisation: anything more takes too long to build, anything less too long to run.
    # ThreadSanitizer checks each access that stays in memory, so there full optimisation runs about three times
    # as fast.
    set(optimisation -Og)

    if(KESTRUNE_SANITIZERS MATCHES "thread")
        set(optimisation -O2)
    endif()

    add_compile_options(
        -fsanitize=${KESTRUNE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer ${optimisation} -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KESTRUNE_SANITIZERS})
endif()

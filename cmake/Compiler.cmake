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

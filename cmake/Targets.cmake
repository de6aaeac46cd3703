# What every target built from our own code shares.

add_library(kestrune_options INTERFACE)
target_include_directories(kestrune_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(kestrune_options INTERFACE KESTRUNE_VERSION="${PROJECT_VERSION}")
target_compile_options(kestrune_options INTERFACE $<$<BOOL:${KESTRUNE_WARNINGS_AS_ERRORS}>:-Werror>)
target_link_libraries(kestrune_options INTERFACE kestrune_juce juce::juce_recommended_warning_flags)

# Sets `variable` to the C++ sources in and below `folder`.
function(kestrune_glob_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Builds the top-level `folder` as the library kestrune_<folder>; further arguments are the libraries it uses.
function(kestrune_add_library folder)
    kestrune_glob_sources(sources "${PROJECT_SOURCE_DIR}/${folder}")
    add_library(kestrune_${folder} STATIC ${sources})
    target_link_libraries(kestrune_${folder} PUBLIC kestrune_options ${ARGN})
    target_precompile_headers(kestrune_${folder} PRIVATE <juce_audio_processors/juce_audio_processors.h>)
endfunction()

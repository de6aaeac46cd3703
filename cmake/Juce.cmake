# JUCE as one static library, so that it is compiled once per configuration and not once per target.

find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(JUCE_SYSTEM REQUIRED IMPORTED_TARGET freetype2 libjpeg libpng zlib)

set(juce_modules core events data_structures graphics gui_basics gui_extra audio_basics audio_processors)

add_library(kestrune_juce STATIC)

foreach(module IN LISTS juce_modules)
    target_sources(kestrune_juce PRIVATE "${JUCE_MODULES_DIR}/juce_${module}/juce_${module}.cpp")
    target_compile_definitions(kestrune_juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

target_include_directories(kestrune_juce SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
target_link_libraries(kestrune_juce PRIVATE PkgConfig::JUCE_SYSTEM Threads::Threads ${CMAKE_DL_LIBS})

target_compile_definitions(kestrune_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests and tools, which pump messages; the plug-in runs no modal loop
    $<$<CONFIG:Debug>:DEBUG=1>)

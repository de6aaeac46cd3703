# Small changes to JUCE, made in a copy in the build folder. The installed sources are never touched.

set(KESTRUNE_PATCHED_JUCE "${PROJECT_BINARY_DIR}/patched-juce")

# Copies JUCE's `module` to KESTRUNE_PATCHED_JUCE and changes its `file`. Further arguments are pairs of an old text,
# which must be there, and a new one. A file may be changed by several calls, each for a reason of its own.
function(kestrune_patch_juce module file)
    get_property(patched GLOBAL PROPERTY KESTRUNE_PATCHED_FILES)

    if("${module}/${file}" IN_LIST patched)
        file(READ "${KESTRUNE_PATCHED_JUCE}/${module}/${file}" source)
    else()
        file(READ "${JUCE_MODULES_DIR}/${module}/${file}" source)
        set_property(GLOBAL APPEND PROPERTY KESTRUNE_PATCHED_FILES "${module}/${file}")
    endif()
    math(EXPR last "${ARGC} - 1")

    foreach(old RANGE 2 ${last} 2)
        math(EXPR new "${old} + 1")
        string(FIND "${source}" "${ARGV${old}}" position)

        if(position EQUAL -1)
            message(FATAL_ERROR "This version of JUCE needs another patch: ${file} lacks ${ARGV${old}}")
        endif()

        string(REPLACE "${ARGV${old}}" "${ARGV${new}}" source "${source}")
    endforeach()

    # A module is copied once and a file rewritten only when it differs, so that configuring again rebuilds nothing.
    if(NOT EXISTS "${KESTRUNE_PATCHED_JUCE}/${module}")
        file(COPY "${JUCE_MODULES_DIR}/${module}" DESTINATION "${KESTRUNE_PATCHED_JUCE}")
    endif()

    file(CONFIGURE OUTPUT "${KESTRUNE_PATCHED_JUCE}/${module}/${file}" CONTENT "@source@" @ONLY)
endfunction()

# Gives back JUCE's own text to every file that an earlier configuration patched and this one no longer does, so that
# a build folder never keeps a change that was dropped. Called once every patch has been made.
function(kestrune_restore_unpatched_juce)
    get_property(patched GLOBAL PROPERTY KESTRUNE_PATCHED_FILES)
    set(record "${KESTRUNE_PATCHED_JUCE}/patched-files.txt")

    if(EXISTS "${record}")
        file(STRINGS "${record}" patched_before)

        foreach(dropped IN LISTS patched_before)
            if(NOT dropped IN_LIST patched)
                file(READ "${JUCE_MODULES_DIR}/${dropped}" source)
                file(CONFIGURE OUTPUT "${KESTRUNE_PATCHED_JUCE}/${dropped}" CONTENT "@source@" @ONLY)
            endif()
        endforeach()
    endif()

    list(JOIN patched "\n" lines)
    file(WRITE "${record}" "${lines}\n")
endfunction()

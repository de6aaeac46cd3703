# Tries the modules as they are shipped. scripts/test builds them into dist/ first.

set(dist "${PROJECT_SOURCE_DIR}/dist")

foreach(platform linux-x86_64 windows-x86 windows-x86_64)
    add_test(NAME Symbols.${platform} COMMAND "${CMAKE_CURRENT_LIST_DIR}/check-symbols" "${dist}" ${platform})
endforeach()

add_test(NAME Ardour.ScansAndRestores COMMAND "${CMAKE_CURRENT_LIST_DIR}/check-in-ardour" "${dist}/linux-x86_64")
set_tests_properties(Ardour.ScansAndRestores PROPERTIES TIMEOUT 300)

kestrune_add_tests(dist kestrune_hosting)
add_dependencies(dist_tests kestrune_host)
target_compile_definitions(dist_tests PRIVATE
    KESTRUNE_DIST_FOLDER="${dist}"
    KESTRUNE_HOST_PROGRAM="$<TARGET_FILE:kestrune_host>"
    KESTRUNE_BUILD_FOLDER="${PROJECT_SOURCE_DIR}/build")

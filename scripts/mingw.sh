# Sourced after environment.sh: prepares the cross-builds for Windows.
#
# JUCE needs libpng and libjpeg, which Debian does not offer for MinGW, so they are built from its source packages.

image_sources=$PWD/build/image-sources

# Unpacks both source packages. The package list for that is private; the machine's own stays as it is.
fetch_image_sources() (
    [[ -e $image_sources/complete ]] && return
    rm -rf "$image_sources"
    mkdir -p "$image_sources"/{lists/partial,cache}
    cd "$image_sources"

    # From the main suite only: the source of a security update may be missing.
    suite=$(source /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' "Release: $suite" "Component: main" |
        sed -n 1p)
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" >sources.list

    apt=(apt-get -qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/cache" -o "APT::Sandbox::User=$(id -un)")
    "${apt[@]}" update
    "${apt[@]}" source libpng1.6 libjpeg-turbo >/dev/null
    mv libpng1.6-*/ png
    mv libjpeg-turbo-*/ jpeg
    touch complete
)

# Builds both libraries in the folder given first; further arguments go to CMake.
build_image_libraries() {
    local folder=$1
    local options=(-G Ninja -Wno-dev --log-level=ERROR -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$folder" "${@:2}")
    [[ -e $folder/complete ]] && return

    cmake -S "$image_sources/png" -B "$folder/png" "${options[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    cmake -S "$image_sources/jpeg" -B "$folder/jpeg" "${options[@]}" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF
    cmake --build "$folder/png" --target png_static
    cmake --build "$folder/jpeg" --target jpeg-static

    mkdir -p "$folder"/{include,lib}
    cp "$folder"/png/libpng16.a "$folder"/jpeg/libjpeg.a "$folder/lib"
    cp "$image_sources"/png/{png,pngconf}.h "$folder"/png/pnglibconf.h "$folder/include"
    cp "$image_sources"/jpeg/{jpeglib,jpegint,jmorecfg,jerror}.h "$folder/include"

    # JUCE includes libjpeg inside a namespace, where the `boolean` of the Windows headers does not count.
    sed 's/^#ifndef __RPCNDR_H__.*/#if 1/' "$folder/jpeg/jconfig.h" >"$folder/include/jconfig.h"
    touch "$folder/complete"
}

# Configures build/windows-<first argument>; further arguments go to CMake.
configure_for_windows() {
    local toolchain=(--toolchain "$PWD/cmake/MinGW.cmake" "-DKESTRUNE_WINDOWS_ARCH=$1")
    local image_libraries=$PWD/build/windows-$1/image-libraries

    require_packages cmake ninja-build dpkg-dev g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    fetch_image_sources
    build_image_libraries "$image_libraries" "${toolchain[@]}"
    configure "windows-$1" "${toolchain[@]}" "-DCMAKE_FIND_ROOT_PATH=$image_libraries" -DCMAKE_PREFIX_PATH=/ \
        -DKESTRUNE_TESTS=OFF "${@:2}"
}

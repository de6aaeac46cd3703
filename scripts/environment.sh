# Sourced by every script: moves to the project's root and offers the steps that they share.

caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
require_packages() {
    local package missing=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# Configures build/<first argument>; further arguments go to CMake.
configure() {
    require_packages cmake ninja-build g++ pkgconf juce-modules-source libasound2-dev libx11-dev libxcomposite-dev \
        libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev libgtest-dev

    # Configuring again would compile the fonts again, and Ninja does it by itself when it is due.
    [[ $# == 1 && -e build/$1/build.ninja ]] && return
    cmake -S . -B "build/$1" -G Ninja --log-level=WARNING "${@:2}"
}

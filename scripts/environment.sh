# Sourced by every script: moves to the project's root and offers the steps that they share.

caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing. Another program may hold the package manager, as
# Debian's daily jobs do just after boot: then this says so and waits for it, up to five minutes.
require_packages() {
    local package missing=()
    local apt_get=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"

    # apt-get waits for dpkg's lock by itself, but not for that of the package lists, which an update takes.
    local errors deadline=$((SECONDS + 300)) said=
    until errors=$("${apt_get[@]}" update 2>&1); do
        if [[ $errors != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            echo "$errors" >&2
            return 1
        fi

        [[ $said ]] || echo "Waiting for the program that holds the package lists. ${errors%%$'\n'*}"
        said=1
        sleep 2
    done

    [[ -z $errors ]] || echo "$errors" >&2

    # Installing nothing only takes dpkg's lock, at once or not at all.
    if errors=$("${apt_get[@]}" -o DPkg::Lock::Timeout=0 install 2>&1); [[ $errors == *"Could not get lock"* ]]; then
        echo "Waiting for the program that holds the package manager. ${errors%%$'\n'*}"
    fi

    "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Configures build/<first argument>; further arguments go to CMake.
configure() {
    require_packages cmake ninja-build g++ pkgconf juce-modules-source libasound2-dev libx11-dev libxcomposite-dev \
        libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev libxtst-dev libgtest-dev

    # Configuring again would compile the fonts again, and Ninja does it by itself when it is due.
    [[ $# == 1 && -e build/$1/build.ninja ]] && return
    cmake -S . -B "build/$1" -G Ninja --log-level=WARNING "${@:2}"
}

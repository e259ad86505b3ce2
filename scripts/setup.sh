#!/usr/bin/env bash
# Installs what the build needs on Debian 12 and cross-builds the third-party libraries for Windows.
# Run it, or source it and call set_up. When nothing is missing it does nothing and needs no network.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${PARVELLA_CACHE:-$HOME/.cache/parvella}
prefix=$cache/mingw

packages=(
    ccache clang clang-format-16 cmake dpkg-dev g++ ninja-build
    googletest libbenchmark-dev libgmock-dev libgtest-dev libtinyxml-dev libxerces-c-dev
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    fonts-liberation gstreamer1.0-plugins-good libgl1 libgl1-mesa-dri wine wine64 xauth xdotool xvfb
)

say() { printf '\n== %s\n' "$*"; }
fail() { printf '\nerror: %s\n' "$*" >&2; exit 1; }

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "These scripts need Debian 12. Run them in a Debian 12 container."
    local package missing=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq || echo "Some package lists could not be updated; trying with those at hand."
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "Could not install packages. Check the network, or run as root: apt-get install ${missing[*]}"
}

# Runs apt-get on a private source list, so that the machine's own configuration stays as it is.
source_apt() {
    apt-get -qq -o "Dir::Etc::SourceList=$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

# Points the private list at the source packages of the Debian archives that this machine installs from.
update_source_lists() {
    mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
    # shellcheck disable=SC2016 # The fields are apt's, not the shell's.
    apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' |
        grep -E ' (bookworm|oldstable|stable)(-updates|-security)? main$' | sort -u >"$cache/apt/sources.list" ||
        fail "apt knows no Debian 12 archive. Add one to /etc/apt/sources.list."
    source_apt update || fail "Could not read Debian's lists of source packages. Check the network."
}

# Unpacks a Debian source package, with its patches applied, into the folder "source".
fetch_source() {
    if ! source_apt source "$1"; then
        echo "NOTE: the newest source of $1 is not on the mirror; taking the release's version."
        source_apt source "$1/bookworm"
    fi
    mv -- */ source
}

cmake_for_windows() {
    local source=$1
    shift
    cmake -S "$source" -B build -G Ninja --toolchain "$root/cmake/MinGW.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
}

build_googletest() {
    cmake_for_windows /usr/src/googletest -DCMAKE_CXX_STANDARD=20
    cmake --build build --target install
}

build_tinyxml() {
    fetch_source tinyxml
    x86_64-w64-mingw32-g++-posix -O2 -DNDEBUG -c source/tinyxml{,error,parser}.cpp
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libtinyxml.a" ./*.o
    cp source/tinyxml.h "$prefix/include"
}

build_libpng() {
    fetch_source libpng1.6
    cmake_for_windows source -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    cmake --build build --target install
}

build_xerces() {
    fetch_source xerces-c
    cmake_for_windows source -Dnetwork=OFF -Dtranscoder=windows -Dmessage-loader=inmemory -Dmutex-manager=windows
    cmake --build build --target xerces-c
    cmake --install build/src
}

build_benchmark() {
    fetch_source benchmark
    cmake_for_windows source -DGENERIC_LIB_VERSION=1.7.1 -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_WERROR=OFF
    cmake --build build --target install
}

build_library() {
    local name=$1 work=$cache/work/$1 log=$cache/$1.log status
    say "Cross-building $name"
    rm -rf "$work"
    mkdir -p "$work" "$prefix/lib" "$prefix/include"

    # Not "(...) || fail": a subshell whose status is tested would no longer stop at its first error.
    set +e
    (set -e && cd "$work" && "build_$name") >"$log" 2>&1
    status=$?
    set -e
    ((status == 0)) || fail "Could not build $name. The reason is at the end of $log; mend it and run this again."

    grep '^NOTE:' "$log" || true
    rm -rf "$work"
    touch "$prefix/$name.built"
}

build_libraries() {
    local name missing=()
    for name in googletest tinyxml libpng benchmark xerces; do
        [[ -f $prefix/$name.built ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    update_source_lists
    for name in "${missing[@]}"; do
        build_library "$name"
    done
}

set_up() {
    install_packages
    mkdir -p "$cache"
    {
        flock 9 # Other checkouts share the cache.
        build_libraries
    } 9>"$cache/lock"
}

# Configures and builds a preset: build_preset PRESET [TARGET...].
build_preset() {
    local preset=$1
    shift
    say "Building $preset"
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "Could not configure the $preset build. Remove build/$preset and try again."
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"} ||
        fail "The $preset build failed. Mend the first error above."
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set_up
fi

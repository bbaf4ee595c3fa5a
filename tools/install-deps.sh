#!/usr/bin/env bash
# Installs the Debian packages a make target needs, or says which apt-get line would.
# Usage: tools/install-deps.sh GROUP...   (groups: build test e2e lint bench package debian-root)
set -euo pipefail

# The names hold on every Debian release the program is tested on (12 and 13):
# clang, clang-format, clang-tidy and libclang-rt-dev (the sanitizer and fuzzer
# runtime) and llvm (whose llvm-symbolizer names the functions in a sanitizer's
# report) are those of the release's default clang.
# CPack reads the program's libraries for the package's dependencies with file.
packages_for() {
    case "$1" in
        build)   echo cmake make g++ pkg-config qt6-base-dev libxcb1-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core ;;
        test)    echo clang libclang-rt-dev llvm libgtest-dev libgmock-dev desktop-file-utils appstream dpkg-dev file lintian python3 locales \
                      clang-format ;;
        e2e)     echo xvfb xdotool xclip x11-utils imagemagick fontconfig fonts-urw-base35 weston dbus at-spi2-core python3-pyatspi \
                      openbox xfwm4 mutter orca speech-dispatcher kwin-x11 i3-wm kwin-wayland sway ;;
        lint)    echo clang-tidy ;;
        bench)   echo libbenchmark-dev libmuparser-dev xvfb x11-apps libxcb-damage0-dev valgrind xdotool ;;
        package) echo dpkg-dev file ;;
        debian-root) echo debootstrap git ;;
        *)       echo "install-deps: unknown group '$1'" >&2; exit 2 ;;
    esac
}

wanted=()
for group in "$@"; do
    for package in $(packages_for "$group"); do
        wanted+=("$package")
    done
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt run (a second make in another checkout) holds the lock for a while: wait for it.
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"

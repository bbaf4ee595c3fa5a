#!/usr/bin/env bash
# Builds the Debian package from this build tree into a temporary folder and checks
# what a user would install: the files (with the manual page and the changelog),
# the run-time dependencies (named as this release names them, and installed
# here), that the desktop entry, icon and metainfo refer to each other, and
# lintian's verdict, with no tag suppressed, if lintian is here.
# Usage: check-deb.sh CPACK CPACK_CONFIG VERSION [LINTIAN]
set -euo pipefail
cpack=$1
config=$2
version=$3
lintian=${4:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! "$cpack" --config "$config" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$work/raruvid_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "FAIL: cpack made no $(basename "$deb"); it made:"
    ls "$work"
    exit 1
fi

listing=$(dpkg-deb -c "$deb")
echo "$listing"
file_mode() {
    awk -v path="./$1" '$6 == path { print $1 }' <<<"$listing"
}
[ "$(file_mode usr/bin/raruvid)" = "-rwxr-xr-x" ] || fail "usr/bin/raruvid missing or not executable"
for path in usr/share/applications/org.raruvid.Raruvid.desktop \
            usr/share/icons/hicolor/scalable/apps/org.raruvid.Raruvid.svg \
            usr/share/metainfo/org.raruvid.Raruvid.metainfo.xml \
            usr/share/doc/raruvid/copyright \
            usr/share/doc/raruvid/changelog.gz \
            usr/share/man/man1/raruvid.1.gz; do
    [ "$(file_mode "$path")" = "-rw-r--r--" ] || fail "$path missing or not a plain readable file"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_on() {
    tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$1"
}
# Loaded at run time without being linked: the platform plugins and a font.
for package in qt6-qpa-plugins qt6-wayland fonts-dejavu-core; do
    depends_on "$package" || fail "Depends lacks $package"
done
# The package installs here: what it depends on is installed, at versions that do.
dpkg-checkbuilddeps -d "$depends" /dev/null || fail "Depends names packages or versions this system does not have"

root=$work/root
dpkg-deb -x "$deb" "$root"
# Every library the program links comes from a package it depends on, by the
# name this release gives that package (libqt6core6 on one, libqt6core6t64 on
# another).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
for library in $(objdump -p "$root/usr/bin/raruvid" | awk '$1 == "NEEDED" { print $2 }'); do
    owner=$(dpkg-query -S "*/$multiarch/$library" 2>/dev/null | sed -n '1s/^\([^:,]*\).*/\1/p')
    if [ -z "$owner" ]; then
        fail "no installed package has $library, which the program links"
    elif ! depends_on "$owner"; then
        fail "Depends lacks $owner, which has $library"
    fi
done

entry=$root/usr/share/applications/org.raruvid.Raruvid.desktop
icon=$(sed -n 's/^Icon=//p' "$entry")
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon file for Icon=$icon"
[ -x "$root/usr/bin/$command" ] || fail "no program for Exec=$command"
# Checks that the metainfo's launchable names the installed desktop entry.
"$(dirname "$0")/validate-appstream.sh" appstreamcli validate-tree "$root" || fail "appstreamcli validate-tree"
latest=$(gzip -dc "$root/usr/share/doc/raruvid/changelog.gz" | head -n 1)
[[ "$latest" == "raruvid ($version) "* ]] || fail "the changelog's latest entry is '$latest', not version $version"

if [ -n "$lintian" ]; then
    "$lintian" --fail-on error,warning "$deb" || fail "lintian"
else
    echo "lintian is not installed: the package was not linted"
fi

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Runs a command in this source tree on another Debian release: makes a root of
# that release with debootstrap from the Debian archive the machine's own apt
# uses (and through its proxy, if it has one), copies the tree into it
# (what git tracks, as it is now in the work tree, without build folders), and
# runs the command there as root, in the copy, with proc, sys and dev mounted.
#
# The mounts are made in a mount namespace of the run's own and the command runs
# in a PID namespace of its own: when the run ends, however it ends (Ctrl-C, a
# kill, a failure), the kernel ends every process the command left behind and
# drops every mount, so nothing stays mounted on the host. The root is removed
# afterwards unless --keep is given.
#
# Usage: tools/debian-root.sh [--suite SUITE] [--mirror URL] [--root DIR] [--keep] [--] COMMAND...
#   --suite SUITE  the release, by code name (default trixie, Debian 13)
#   --mirror URL   the Debian archive to make the root from (default the one the
#                  machine's apt sources name for the machine's own release)
#   --root DIR     where to make the root (default a new folder in /var/tmp). A DIR
#                  that already holds a root is used again after apt-get dist-upgrade
#                  brings it up to date, and is kept: a developer's shortcut that
#                  saves making the root anew. CI makes a fresh root every run.
#   --keep         keeps the root (with the tree and its build folders) afterwards
# Example: tools/debian-root.sh -- make test
# Exits with the command's status. Runs as root; installs debootstrap and git if they are missing.
set -euo pipefail

suite=trixie
mirror=
root=
keep=false
while [ $# -gt 0 ]; do
    case "$1" in
        --suite) suite=$2; shift 2 ;;
        --mirror) mirror=$2; shift 2 ;;
        --root) root=$2; keep=true; shift 2 ;;
        --keep) keep=true; shift ;;
        --) shift; break ;;
        -*) echo "debian-root: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: tools/debian-root.sh [--suite SUITE] [--mirror URL] [--root DIR] [--keep] [--] COMMAND..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "debian-root: must run as root (debootstrap, mount and chroot need it)" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
"$source_dir/tools/install-deps.sh" debian-root

# The Debian archive as apt on this machine reaches it: the address its sources
# give for the machine's own release, in whichever file and format they are.
host_mirror() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
    # shellcheck disable=SC2016 # apt fills in the $(...) fields itself
    apt-get indextargets --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)' 2>/dev/null |
        awk -v release="$release" '$1 == "deb" && $2 == release { sub("/$", "", $3); print $3; exit }'
}
if [ -z "$mirror" ]; then
    mirror=$(host_mirror)
    [ -n "$mirror" ] || { echo "debian-root: this machine's apt sources name no Debian archive for its release; give one with --mirror" >&2; exit 2; }
fi
# apt's proxy, if the machine's apt goes through one, for debootstrap and for apt in the root.
proxy=
eval "$(apt-config shell proxy Acquire::http::Proxy)"
if [ -n "$proxy" ]; then
    export http_proxy=$proxy
fi
[ -n "$root" ] || root=$(mktemp -d /var/tmp/debian-root-"$suite".XXXXXX)
mkdir -p "$root"
# The root's top folder is the system's /: every user must reach what is in it
# (the tests run a compositor as an ordinary user), and mktemp makes it private.
chmod 755 "$root"
root=$(cd "$root" && pwd)
[ "$root" != / ] || { echo "debian-root: the root cannot be /" >&2; exit 2; }

# Removing a root that something still has mounted would remove what is
# mounted too: the root goes only when the host sees no mount under it.
remove_root() {
    if [ "$keep" = true ]; then
        echo "debian-root: the root stays in $root"
    elif findmnt -rn -o TARGET | awk -v under="$root/" 'index($0, under) == 1 { found = 1 } END { exit !found }'; then
        echo "debian-root: something is still mounted under $root; it is left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap remove_root EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
if [ -x "$root/usr/bin/apt-get" ]; then
    echo "debian-root: bringing the $suite root in $root up to date"
    chroot "$root" apt-get -qq update
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get -qq -y dist-upgrade >/dev/null
else
    echo "debian-root: making a $suite root in $root from $mirror"
    # The smallest root, with make to run the README's commands: they install the rest.
    debootstrap --variant=minbase --include=make "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
    rm -f "$root.debootstrap.log"
    # Packages installed in the root start no services there.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
if [ -n "$proxy" ]; then
    printf 'Acquire::http::Proxy "%s";\n' "$proxy" >"$root/etc/apt/apt.conf.d/01proxy"
fi
echo "debian-root: the root is ready after $((SECONDS - started)) s"

# The tracked files as they are in the work tree: stash create records the
# uncommitted changes as a commit without touching the tree, and prints nothing
# when there are none.
tree=$(git -C "$source_dir" stash create)
tree=${tree:-HEAD}
rm -rf "$root/src/raruvid"
mkdir -p "$root/src/raruvid"
git -C "$source_dir" archive --format=tar "$tree" | tar -x -C "$root/src/raruvid"

# Inside the namespaces: this shell is the PID namespace's first process, so
# every process of the command ends with it.
inside='
    set -eu
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    trap "exit 130" INT
    trap "exit 143" TERM
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI-}" \
        /bin/sh -c "cd /src/raruvid && exec \"\$@\"" command "$@" &
    wait $!
'
# Stopping this script stops the command: unshare's end kills the namespace's
# first process (--kill-child), and with it every process of the command. The
# root goes once none is left in it.
stop_command() {
    local _
    kill -KILL "$inside_pid" 2>/dev/null || true
    wait "$inside_pid" 2>/dev/null || true
    for _ in $(seq 100); do
        find /proc -maxdepth 2 -name root -lname "$root" 2>/dev/null | grep -q . || break
        sleep 0.1
    done
    exit "$1"
}

echo "debian-root: running '$*' in /src/raruvid on $suite"
started=$SECONDS
status=0
# In the background, so this script's traps run at once; a background command
# would start with Ctrl-C ignored, which env sets back.
env --default-signal=INT,QUIT unshare --mount --propagation private --pid --fork --kill-child -- \
    bash -c "$inside" inside "$root" "$@" &
inside_pid=$!
trap 'stop_command 130' INT
trap 'stop_command 143' TERM
wait "$inside_pid" || status=$?
echo "debian-root: '$*' ended with status $status after $((SECONDS - started)) s"
exit "$status"

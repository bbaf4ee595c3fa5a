#!/usr/bin/env bash
# Validates AppStream metadata strictly with the installed appstreamcli: any
# issue other than a pedantic hint fails.
# The metainfo names its developer with the <developer> element of AppStream
# 1.0, which appstreamcli before 1.0 does not know; there an unknown tag is only
# a hint. The releases with AppStream 1.0 still check every tag.
# Usage: validate-appstream.sh APPSTREAMCLI validate METAINFO
#        validate-appstream.sh APPSTREAMCLI validate-tree ROOT
set -euo pipefail
appstreamcli=$1
command=$2
path=$3

options=(--no-net --strict --pedantic)
version=$("$appstreamcli" --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
[ -n "$version" ] || { echo "FAIL: cannot tell the AppStream version from '$("$appstreamcli" --version)'"; exit 1; }
if [ "$version" -lt 1 ]; then
    options+=(--override=unknown-tag=pedantic)
fi
"$appstreamcli" "$command" "${options[@]}" "$path"

#!/usr/bin/env bash
# Every C++ source of the tree is formatted as .clang-format says: any file that
# clang-format would change fails the check, with the places it would change.
# Usage: check-format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t sources < <(find app bench engine expr platform res skin tests text ui \
                            -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
clang-format --dry-run -Werror "${sources[@]}"
echo "${#sources[@]} C++ sources formatted as .clang-format says"

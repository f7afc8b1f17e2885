#!/usr/bin/env bash
# package.sh build CPACK CONFIG DIR: builds the Debian package of the build tree into DIR (empty
#                                     first), which then holds exactly one twelveballs_*.deb.
# package.sh lint DIR:                lintian finds no error in that package.
# Exit 0 passed, 77 skipped (no dpkg-deb or lintian), else failed.
set -euo pipefail
fail() { echo "FAILED: $*"; exit 1; }
case "$1" in
  build)
    cpack=$2 config=$3 dir=$4
    command -v dpkg-shlibdeps >/dev/null || { echo "SKIPPED: dpkg-shlibdeps (dpkg-dev) is not installed"; exit 77; }
    rm -rf "$dir"
    "$cpack" --config "$config" -B "$dir" >"$dir.log" 2>&1 || { cat "$dir.log"; fail "cpack"; }
    packages=("$dir"/twelveballs_*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "not one package in $dir: ${packages[*]}"
    echo "built ${packages[0]##*/}"
    ;;
  lint)
    dir=$2
    command -v lintian >/dev/null || { echo "SKIPPED: lintian is not installed"; exit 77; }
    compgen -G "$dir/twelveballs_*.deb" >/dev/null || { echo "SKIPPED: no package was built"; exit 77; }
    lintian --fail-on error "$dir"/twelveballs_*.deb || fail "lintian finds errors"
    echo "passed: lintian"
    ;;
  *) fail "unknown command $1" ;;
esac

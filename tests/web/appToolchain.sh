#!/usr/bin/env bash
# scripts/web where emscripten is missing, with apt-get, apt-cache, dpkg-query and id stood in for
# (nothing is installed, nothing built): it says what it will install and how large before it
# installs, and when installing fails it stops with a message that says so, building nothing.
#   appToolchain.sh REPOSITORY
set -euo pipefail
repo="$1"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
stub() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$stubs/$1"; chmod +x "$stubs/$1"; }
stub dpkg-query 'echo -n "unknown ok not-installed"'
stub apt-get 'echo "apt-get $*" >>'"$stubs"'/calls
case "$*" in
  *-s\ install*) echo "Inst emscripten (3.1.6 Debian [all])"; echo "Inst binaryen (108 Debian [amd64])" ;;
  *install*) echo "E: Unable to fetch some archives" >&2; exit 100 ;;
esac'
stub apt-cache 'printf "Package: emscripten\nInstalled-Size: 805446\nSize: 108965144\n\nPackage: binaryen\nInstalled-Size: 15642\nSize: 3150244\n"'
stub emcmake 'echo built >'"$stubs"'/built; exit 1'
stub sudo 'echo "sudo: a password is required" >&2; exit 1'
stub idAsUser 'if [ "${1:-}" = -u ]; then echo 1000; else exec /usr/bin/id "$@"; fi'

failed=0
fail() { echo "FAILED: $*"; failed=1; }
expect_in() {  # NAME TEXT PATTERN: the text holds a line matching the pattern
  grep -qE -- "$3" <<<"$2" || fail "$1: no line matching \"$3\" in:"$'\n'"$2"
}

for who in root user; do
  rm -f "$stubs/calls" "$stubs/built"
  if [ "$who" = user ]; then cp "$stubs/idAsUser" "$stubs/id"; fi
  status=0
  output="$(PATH="$stubs:$PATH" "$repo/scripts/web" </dev/null 2>&1)" || status=$?
  [ "$status" -eq 1 ] || fail "as $who: scripts/web gave $status, not 1"
  expect_in "as $who" "$output" \
    '^To install: emscripten cmake ninja-build: apt-get installs 2 packages with what they need, a download of 112 MB that takes 802 MB of disk\.$'
  expect_in "as $who" "$output" '^scripts/web: could not install emscripten cmake ninja-build \(see above\): the page cannot be built without emscripten\.$'
  said_size="$(grep -n 'To install:' <<<"$output" | cut -d: -f1)"
  installing="$(grep -n '^Installing:' <<<"$output" | cut -d: -f1)"
  [ -n "$installing" ] && [ "$said_size" -lt "$installing" ] || fail "as $who: the size was not said before installing"
  [ ! -e "$stubs/built" ] || fail "as $who: it went on to build"
  if [ "$who" = root ]; then
    grep -q 'install -y --no-install-recommends emscripten cmake ninja-build' "$stubs/calls" || fail "as root: apt-get install was not tried"
  fi
done
[ "$failed" -eq 0 ] && echo "passed: scripts/web says what it installs and stops with a message when it cannot"
exit "$failed"

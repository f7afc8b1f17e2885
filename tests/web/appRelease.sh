#!/usr/bin/env bash
# scripts/release run in a fresh clone of the repository's commit (changes not committed are not
# tested): build-dist/ holds the five files, their checksums match, the page's zip holds its files
# at its top with relative links, the HTML file has the program inside, the Windows zip the
# program, its text and the licence, the placeholders still in the package are named, and a copy
# of the game installed before is untouched (the release installs nothing). Then scripts/release
# again, in a second clone in another folder, later, with another umask and time zone: the same
# SHA256SUMS, byte for byte.
#   appRelease.sh REPOSITORY
set -euo pipefail
repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# The names in a zip, sorted, on one line.
zip_list() { python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$1"; }
installed() { dpkg-query -W -f='${Status} ${Version}' twelveballs 2>/dev/null || true; }

if ! git -C "$repo" rev-parse --verify -q HEAD >/dev/null; then
  echo "SKIPPED: $repo is not a git checkout with a commit, which a release is built from"
  exit 77
fi
# The package tests of any work tree on this machine install and remove the game: the lock they
# take keeps them away while the installed copy is watched.
exec 9>/tmp/twelveballs-package-test.lock
flock -w 900 9 || fail "a package test held the lock for 15 minutes"
installed_before="$(installed)"
git clone -q --no-hardlinks "$repo" "$work/clone"
"$work/clone/scripts/release" >"$work/release.log" 2>&1 || { cat "$work/release.log"; fail "scripts/release failed"; exit 1; }
finished_first=$(date +%s)
version="$(sed -n 's/^project(twelveballs VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")"
dist="$work/clone/build-dist"
cd "$dist"

files="$(ls | LC_ALL=C sort | tr '\n' ' ')"
shopt -s nullglob
debs=(twelveballs_"$version"_*.deb)
released="twelveballs-$version-web.zip twelveballs-$version-windows.zip twelveballs-$version.html ${debs[0]:-} "
[ ${#debs[@]} -eq 1 ] && [ "$files" = "SHA256SUMS $released" ] || fail "build-dist/ holds: $files"
sha256sum --check --strict --quiet SHA256SUMS || fail "the checksums do not match"
[ "$(cut -d' ' -f3 SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')" = "$released" ] ||
  fail "SHA256SUMS names: $(cut -d' ' -f3 SHA256SUMS | tr '\n' ' ')"

[ "$(dpkg-deb --field "${debs[0]}" Package Version | tr '\n' ' ')" = "Package: twelveballs Version: $version " ] ||
  fail "the .deb is $(dpkg-deb --field "${debs[0]}" Package Version | tr '\n' ' ')"

page_files="apple-touch-icon.png favicon.png icon192.png icon512.png iconMaskable512.png index.html manifest.webmanifest sw.js twelveballs.js twelveballs.wasm "
zipped="$(zip_list "twelveballs-$version-web.zip") "
[ "$zipped" = "$page_files" ] || fail "the zip holds: $zipped"
mkdir "$work/page" && python3 -m zipfile -e "twelveballs-$version-web.zip" "$work/page"
absolute="$(grep -oE '(src|href)="(/|[a-z]+:)[^"]*"' "$work/page/index.html" || true)"
[ -z "$absolute" ] || fail "index.html links by absolute address: $absolute"
grep -q '"start_url": "\."' "$work/page/manifest.webmanifest" || fail "the manifest's start_url is not the page's folder"

html="twelveballs-$version.html"
grep -q 'src="twelveballs.js"' "$html" && fail "$html loads twelveballs.js"
grep -q 'data:application/octet-stream;base64,AGFzbQ' "$html" || fail "$html has no WebAssembly inside"

[ "$(zip_list "twelveballs-$version-windows.zip")" = "LICENSE.txt README.txt twelveballs.exe" ] ||
  fail "the Windows zip holds: $(zip_list "twelveballs-$version-windows.zip")"
# Every member without extra fields, dated as the commit (zip keeps even seconds only).
commit_time=$(git -C "$repo" log -1 --format=%ct)
for zip in twelveballs-*.zip; do
  python3 - "$zip" "$commit_time" <<'PYTHON' || fail "$zip: members with extra fields or other dates"
import calendar, sys, zipfile
commit = int(sys.argv[2])
bad = [i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist()
       if i.extra or abs(calendar.timegm(i.date_time + (0, 0, 0)) - commit) > 1]
print(" ".join(bad))
sys.exit(1 if bad else 0)
PYTHON
done
# Each field that the package still has a placeholder in, in one line.
for field in homepage maintainer "app id"; do
  [ "$(grep -c "^Placeholder: the $field is still \"" "$work/release.log")" -eq 1 ] ||
    fail "the release does not say in one line that the $field is a placeholder"
done

# The second run: another folder, a later time, another umask and time zone.
while [ "$(date +%s)" -le "$finished_first" ]; do sleep 0.2; done
mkdir -p "$work/elsewhere/deeper"
git clone -q --no-hardlinks "$repo" "$work/elsewhere/deeper/clone"
(umask 027 && TZ=Pacific/Kiritimati "$work/elsewhere/deeper/clone/scripts/release") >"$work/second.log" 2>&1 ||
  { cat "$work/second.log"; fail "the second scripts/release failed"; exit 1; }
cmp -s SHA256SUMS "$work/elsewhere/deeper/clone/build-dist/SHA256SUMS" ||
  fail "the second run gave other files: $(diff SHA256SUMS "$work/elsewhere/deeper/clone/build-dist/SHA256SUMS" | sed -n 's/^> [0-9a-f]*  //p' | tr '\n' ' ')"

[ "$(installed)" = "$installed_before" ] || fail "the installed game changed: \"$installed_before\", now \"$(installed)\""
[ "$failed" -eq 0 ] && echo "passed: a fresh clone's scripts/release gives the five files, checksums matching, and a second run the same SHA256SUMS"
exit "$failed"

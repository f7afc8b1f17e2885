#!/usr/bin/env bash
# scripts/release run in a fresh clone of the repository's commit (changes not committed are not
# tested): build-dist/ holds the four files, their checksums match, the zip holds the page's files
# at its top with relative links, the HTML file has the program inside, and a copy of the game
# installed before is untouched (the release installs nothing).
#   appRelease.sh REPOSITORY
set -euo pipefail
repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
installed() { dpkg-query -W -f='${Status} ${Version}' twelveballs 2>/dev/null || true; }

if ! git -C "$repo" rev-parse --verify -q HEAD >/dev/null; then
  echo "SKIPPED: $repo is not a git checkout with a commit, which a release is built from"
  exit 77
fi
installed_before="$(installed)"
git clone -q --no-hardlinks "$repo" "$work/clone"
"$work/clone/scripts/release" >"$work/release.log" 2>&1 || { cat "$work/release.log"; fail "scripts/release failed"; exit 1; }
version="$(sed -n 's/^project(twelveballs VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")"
dist="$work/clone/build-dist"
cd "$dist"

files="$(ls | LC_ALL=C sort | tr '\n' ' ')"
shopt -s nullglob
debs=(twelveballs_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ "$files" = "SHA256SUMS twelveballs-$version-web.zip twelveballs-$version.html ${debs[0]} " ] ||
  fail "build-dist/ holds: $files"
sha256sum --check --strict --quiet SHA256SUMS || fail "the checksums do not match"
[ "$(cut -d' ' -f3 SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')" = "twelveballs-$version-web.zip twelveballs-$version.html ${debs[0]} " ] ||
  fail "SHA256SUMS names: $(cut -d' ' -f3 SHA256SUMS | tr '\n' ' ')"

[ "$(dpkg-deb --field "${debs[0]}" Package Version | tr '\n' ' ')" = "Package: twelveballs Version: $version " ] ||
  fail "the .deb is $(dpkg-deb --field "${debs[0]}" Package Version | tr '\n' ' ')"

page_files="apple-touch-icon.png favicon.png icon192.png icon512.png iconMaskable512.png index.html manifest.webmanifest sw.js twelveballs.js twelveballs.wasm "
zipped="$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "twelveballs-$version-web.zip") "
[ "$zipped" = "$page_files" ] || fail "the zip holds: $zipped"
mkdir "$work/page" && python3 -m zipfile -e "twelveballs-$version-web.zip" "$work/page"
absolute="$(grep -oE '(src|href)="(/|[a-z]+:)[^"]*"' "$work/page/index.html" || true)"
[ -z "$absolute" ] || fail "index.html links by absolute address: $absolute"
grep -q '"start_url": "\."' "$work/page/manifest.webmanifest" || fail "the manifest's start_url is not the page's folder"

html="twelveballs-$version.html"
grep -q 'src="twelveballs.js"' "$html" && fail "$html loads twelveballs.js"
grep -q 'data:application/octet-stream;base64,AGFzbQ' "$html" || fail "$html has no WebAssembly inside"

[ "$(installed)" = "$installed_before" ] || fail "the installed game changed: \"$installed_before\", now \"$(installed)\""
[ "$failed" -eq 0 ] && echo "passed: a fresh clone's scripts/release gives the four files, checksums matching"
exit "$failed"

#!/usr/bin/env bash
# installed.sh BUILD_DIR: installs the build into a temporary root under /usr, as a package does,
# and checks what a desktop gets from it: every file in its place, the icons of the sizes their
# folders name, the desktop entry and the AppStream metadata accepted by their validators and
# agreeing with each other. Exit 0 passed, 77 skipped (a validator is missing), else failed.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
cd "$root/usr"
sizes="16 22 24 32 48 64 128 256"
expected="bin/twelveballs share/applications/twelveballs.desktop share/man/man6/twelveballs.6.gz
  share/doc/twelveballs/copyright share/doc/twelveballs/changelog.gz
  share/icons/hicolor/scalable/apps/twelveballs.svg"
for size in $sizes; do expected+=" share/icons/hicolor/${size}x$size/apps/twelveballs.png"; done
for path in $expected; do [ -f "$path" ] || fail "nothing installed at /usr/$path"; done
[ -x bin/twelveballs ] || fail "the binary is not executable"
metainfo=(share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one AppStream file: ${metainfo[*]}"
extra=$(find . -type f | sed 's|^\./||' | grep -vxF -e "${metainfo[0]}" $(printf -- '-e %s ' $expected) || true)
[ -z "$extra" ] || fail "files installed that nobody expects: $extra"

for size in $sizes; do
  file "share/icons/hicolor/${size}x$size/apps/twelveballs.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "the ${size}x$size icon is $(file -b "share/icons/hicolor/${size}x$size/apps/twelveballs.png")"
done

desktop=share/applications/twelveballs.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli refuses ${metainfo[0]}"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli refuses the installed tree"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = twelveballs ] || fail "the desktop entry runs \"$(entry Exec)\""
[ "$(entry Icon)" = twelveballs ] || fail "the desktop entry's icon is \"$(entry Icon)\""
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "the desktop entry's categories are \"$(entry Categories)\""
grep -qF "<name>$(entry Name)</name>" "${metainfo[0]}" || fail "the AppStream name is not \"$(entry Name)\""
grep -qF '<launchable type="desktop-id">twelveballs.desktop</launchable>' "${metainfo[0]}" ||
  fail "the AppStream metadata does not launch the desktop entry"

gzip -t share/man/man6/twelveballs.6.gz || fail "the man page is no gzip file"
zcat share/man/man6/twelveballs.6.gz | grep -q '^\.TH TWELVEBALLS 6 ' || fail "the man page is not TWELVEBALLS(6)"
if command -v man >/dev/null; then
  warnings=$(man --warnings -l share/man/man6/twelveballs.6.gz 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns: $warnings"
fi
echo "passed: the installed files"

#!/usr/bin/env bash
# iconFile.sh OUTPUT.ico PNG...: a Windows icon file holding the square PNG images given, each
# stored as it is (as Windows reads them since Vista), the smallest first.
set -euo pipefail
output=$1; shift
# Little-endian bytes of a 16- or 32-bit number, as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(( $1 & 255 )) $(( ($1 >> 8) & 255 )); }
le32() { printf '%s%s' "$(le16 $(( $1 & 65535 )))" "$(le16 $(( ($1 >> 16) & 65535 )))"; }
# A PNG's width, from its IHDR chunk (bytes 16-19, big-endian).
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

header="\\x00\\x00\\x01\\x00$(le16 $#)"
offset=$(( 6 + 16 * $# ))
entries=""
for png in "$@"; do
  side=$(png_width "$png")
  (( side >= 1 && side <= 256 )) || { echo "iconFile.sh: $png is $side pixels wide" >&2; exit 1; }
  size=$(stat -c %s "$png")
  # width, height (0 stands for 256), no palette, reserved, one plane, 32 bits a pixel, size, offset
  entries+="$(printf '\\x%02x\\x%02x' $(( side & 255 )) $(( side & 255 )))\\x00\\x00$(le16 1)$(le16 32)$(le32 "$size")$(le32 "$offset")"
  offset=$(( offset + size ))
done
{ printf "$header$entries"; cat "$@"; } >"$output.part"
mv "$output.part" "$output"

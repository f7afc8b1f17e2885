#!/usr/bin/env bash
# checkFont.sh CONVERTER FONT.psf.gz COMMITTED.cpp: converts the console font again and compares
# the result with the committed source. Exit 0 same, 77 skipped (the font is not installed), else
# they differ.
set -euo pipefail
converter=$1 font=$2 committed=$3
if [ ! -f "$font" ]; then
  echo "SKIPPED: $font is not installed (Debian package console-setup-linux)"
  exit 77
fi
converted=$(mktemp)
trap 'rm -f "$converted"' EXIT
"$converter" "$font" "$converted"
if ! cmp -s "$converted" "$committed"; then
  diff "$committed" "$converted" | head -20 || true
  echo "FAILED: converting $font no longer gives $committed"
  exit 1
fi
echo "passed: $committed is $font converted"

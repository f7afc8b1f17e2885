#!/usr/bin/env bash
# Compares the time of whole headless games between two builds of the bench, run in turns so that
# load from other processes falls on both alike: `bench games N` of the first, then of the second,
# ROUNDS times. Prints each round's time a game and the ratio first/second, then the median ratio,
# with MISSED (and exit code 1) when the first is slower than the second.
#   bench/gamesInTurns.sh BENCH REFERENCE-BENCH [ROUNDS [GAMES]]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BENCH REFERENCE-BENCH [ROUNDS [GAMES]]" >&2; exit 2; }
bench="$1" reference="$2" rounds="${3:-7}" games="${4:-1000}"
# The microseconds a game from a line "... N games in T ms, U us a game".
perGame() { "$1" games "$games" | awk '/us a game/ { print $(NF-3) }'; }
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
ratios=()
for round in $(seq "$rounds"); do
  ours="$(perGame "$bench")"
  theirs="$(perGame "$reference")"
  ratio="$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')"
  ratios+=("$ratio")
  echo "round $round: $ours us a game against $theirs us, ratio $ratio"
done
median="$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
verdict="(target <= 1)"
[ "$(awk -v m="$median" 'BEGIN { print (m <= 1.0) }')" = 1 ] || verdict="MISSED (target <= 1)"
echo "$games games in a row, median ratio over $rounds rounds: $median $verdict"
[ "$verdict" = "(target <= 1)" ]

#!/usr/bin/env bash
# One scenario of the end-to-end test of the window: window.sh SCENARIO GAME SCREENPLAY TOOL.
# Starts its own Xvfb (on a free display, chosen by Xvfb itself), runs the real game in it and
# drives it with xdotool as a player would. Exit 0 passed, 77 skipped (no Xvfb), else failed.
set -euo pipefail
scenario=$1 game=$2 screenplay=$3 tool=$4
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/stderr" ] && sed 's/^/game: /' "$work/stderr"; exit 1; }

if [ "$scenario" = NoDisplayGivesOneLineAndFails ]; then
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -ne 0 ] || fail "the game exited 0 without a display"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on stderr"
  grep -q '^twelveballs: no display available' "$work/stderr" || fail "unclear message"
  [ ! -s "$work/stdout" ] || fail "wrote to stdout"
  exit 0
fi

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$work/display" ]; then
    echo "SKIPPED: Xvfb cannot start"; cat "$work/xvfb.log"; exit 77
  fi
  export DISPLAY=":$(head -1 "$work/display")"
}

start_game() {
  "$game" 2>"$work/stderr" &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^T K N$' | head -1) || fail "no window"
  xdotool windowfocus --sync "$window" || true
}

# Waits for the game to end; gives its exit code.
wait_game() {
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  return "$status"
}

shot() { import -window "$window" -depth 8 "ppm:$1"; }

# The headless screen after the screenplay lines given, written to $work/NAME.png.
headless() {
  local name=$1; shift
  printf '%s\n' "$@" "png $work/$name.png" quit >"$work/$name.play"
  timeout 60 "$screenplay" "$work/$name.play" >/dev/null || fail "screenplay $name"
}

# Takes screenshots until the window shows the headless screen NAME (title row aside).
expect_screen() {
  for _ in $(seq 60); do
    shot "$work/shot.ppm"
    "$tool" expect "$work/$1.png" "$work/shot.ppm" >"$work/compare" && return 0
    sleep 0.1
  done
  cat "$work/compare"
  fail "the window never showed the $1 screen"
}

start_xvfb
case "$scenario" in
  StartUpScreenMatchesHeadlessAndTitleMoves)
    headless startUp "run until pause"
    start_game
    expect_screen startUp
    shot "$work/a.ppm"; sleep 0.4; shot "$work/b.ppm"
    "$tool" differ "$work/a.ppm" "$work/b.ppm" || fail "the title colours do not move"
    ;;
  F9RebuildsTheScreen)
    headless startUp "run until pause"
    start_game
    expect_screen startUp
    xdotool key F9
    sleep 0.3
    kill -0 "$game_pid" || fail "F9 ended the game"
    expect_screen startUp
    ;;
  F10EndsTheProgram)
    start_game
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    ;;
  WindowCloseEndsTheProgram)
    start_game
    "$tool" close "$window"
    wait_game || fail "closing the window gave exit code $?"
    ;;
  SigtermEndsTheProgram)
    start_game
    kill -TERM "$game_pid"
    wait_game || fail "SIGTERM gave exit code $?"
    ;;
  TypedLetterEndsTheTitleLoop)
    headless startUp "run until pause"
    start_game
    expect_screen startUp
    xdotool type q
    wait_game || fail "a typed letter gave exit code $?"
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "passed: $scenario"

# The steps of the end-to-end tests of the window, sourced by window.sh and wine.sh: an Xvfb of
# their own, the game started in it and ended, screenshots of its window read back as screens,
# cells and text, keys typed as a player types them. The sourcing script sets work (its folder),
# game (the program to start), screenplay and tool (windowTool), and defines fail MESSAGE.

# Starts Xvfb with one screen of the size given (WIDTHxHEIGHTxDEPTH), with no window manager.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

# Starts the game, with the environment variables of game_env (VAR=VALUE...) and the arguments
# given, and waits for its window.
game_env=()
start_game() {
  env "${game_env[@]}" "$game" "$@" 2>"$work/stderr" &
  game_pid=$!
  find_window
}

# Waits for the game's window and gives it the focus.
find_window() {
  window=$(timeout 20 xdotool search --sync --name '^Twelve Balls$' | head -1) || fail "no window"
  xdotool windowfocus --sync "$window" || true
}

# Waits for the game to end, at most LIMIT milliseconds (15 s if not given), and sets waited_ms;
# gives its exit code.
wait_game() {
  local limit_ms=${1:-15000} start_ns
  start_ns=$(date +%s%N)
  while kill -0 "$game_pid" 2>/dev/null; do
    (( ($(date +%s%N) - start_ns) / 1000000 < limit_ms )) || fail "the game did not end within $limit_ms ms"
    sleep 0.02
  done
  waited_ms=$(( ($(date +%s%N) - start_ns) / 1000000 ))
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

# The text of COUNT cells from (ROW, COL) of the last screenshot; it ends with "?" at a cell that
# is no character (such as the line input's cursor).
cells() { { "$tool" read "$work/shot.ppm" "$1" "$2" "$3" || true; } | sed -n 1p; }
# The colours of those cells, one number each (0 for a blank).
cell_colours() { { "$tool" read "$work/shot.ppm" "$1" "$2" "$3" || true; } | sed -n 2p; }
# Whether the cells from (ROW, COL) of the last screenshot show TEXT, in any colours.
shows() { "$tool" shows "$work/shot.ppm" "$1" "$2" "$3" >/dev/null; }

# Takes screenshots until the cells from (ROW, COL) show TEXT.
expect_text() {
  for _ in $(seq 150); do
    shot "$work/shot.ppm"
    shows "$1" "$2" "$3" && return 0
    sleep 0.1
  done
  fail "row $1, column $2 never showed \"$3\" (it shows \"$(cells "$1" "$2" "${#3}")\")"
}

# Types a line as a player does: the characters, then Enter.
type_line() { xdotool type -- "$1"; xdotool key Return; }

# Takes screenshots until one differs from SHOT.ppm.
expect_change() {
  for _ in $(seq 150); do
    shot "$work/shot.ppm"
    "$tool" differ "$1" "$work/shot.ppm" && return 0
    sleep 0.1
  done
  fail "the screen did not change after $2"
}

# The window's place and size on the screen: "X Y WIDTH HEIGHT".
window_geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# The screenplay line that makes the odd ball ANSWER (such as CH): the letter's value picks the
# ball, the second value the weight.
random_for() {
  local index=$(( $(printf '%d' "'${1:0:1}") - 65 ))
  awk -v i="$index" -v w="${1:1:1}" 'BEGIN { printf "random %.6f %s\n", (i + 0.5) / 12, w == "H" ? 0.75 : 0.25 }'
}

# F8 once the key that ends a weighing's wait has been pressed, ending when F8's question shows.
# If a key came in the pause after the weighing's picture, it has started the next weighing: F8
# then acts once its count line is entered.
solve_after_the_weighing() {
  xdotool key F8
  local entered=""
  for _ in $(seq 150); do
    shot "$work/shot.ppm"
    shows 23 43 "Which ball ?" && return 0
    if [ -z "$entered" ] && shows 18 18 "How many balls"; then xdotool key Return; entered=yes; fi
    sleep 0.1
  done
  fail "F8 never asked which ball"
}

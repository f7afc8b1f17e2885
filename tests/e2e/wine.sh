#!/usr/bin/env bash
# One scenario of the end-to-end test of the Windows build (scripts/windows) under Wine:
#   wine.sh ProgramHoldsTheIconsAndNeedsOnlyWindowsOwnLibraries EXE   the file itself
#   wine.sh Prefix PREFIX                               makes the Wine prefix the others share
#   wine.sh SCENARIO EXE PREFIX SCREENPLAY TOOL         plays twelveballs.exe in an Xvfb of its own
# as window.sh plays the Linux build, with the same steps (windowSteps.sh). Exit 0 passed, 77
# skipped (no Wine, no Windows build, no Xvfb), else failed. The scenarios share one prefix and
# end its Wine processes when they finish, so they run one at a time.
set -euo pipefail
scenario=$1
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

if [ "$scenario" = ProgramHoldsTheIconsAndNeedsOnlyWindowsOwnLibraries ]; then
  # wine.sh ProgramHoldsTheIcons... EXE: the file alone, without Wine. Its icon group holds every
  # hicolor PNG of dist/icons from 16 to 256 pixels as it is, the smallest first; it imports only
  # DLLs that every Windows has, so that nothing needs to be shipped beside it.
  exe=$2
  [ -f "$exe" ] || { echo "SKIPPED: no Windows build at $exe (scripts/windows makes it)"; exit 77; }
  for tool in wrestool x86_64-w64-mingw32-objdump; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool (scripts/windows installs it)"; exit 77; }
  done
  failed=0
  sides=(16 24 32 48 64 128 256)
  listed=$(wrestool -l -t 14 "$exe" | wc -l)
  [ "$listed" -eq 1 ] || { echo "FAILED: $listed icon groups"; failed=1; }
  for i in "${!sides[@]}"; do
    side=${sides[$i]}
    wrestool -x --raw -t 3 -n $(( i + 1 )) "$exe" | cmp -s - "$repo/dist/icons/hicolor/${side}x$side/apps/twelveballs.png" ||
      { echo "FAILED: icon $(( i + 1 )) is not the ${side}x$side PNG"; failed=1; }
  done
  own="advapi32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 setupapi shell32 user32 version winmm"
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sed 's/\.dll$//' | sort)
  [ -n "$imports" ] || { echo "FAILED: no imports read"; failed=1; }
  for dll in $imports; do
    [[ " $own " == *" $dll "* ]] || { echo "FAILED: it needs $dll.dll, which Windows does not have"; failed=1; }
  done
  [ "$failed" -eq 0 ] && echo "the ${#sides[@]} icons, and imports of Windows' own: $(echo $imports)"
  exit "$failed"
fi

command -v wine >/dev/null && command -v wineserver >/dev/null ||
  { echo "SKIPPED: no Wine here (scripts/windows installs it)"; exit 77; }
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko installer prompts

if [ "$scenario" = Prefix ]; then
  export WINEPREFIX=$2
  [ -f "$WINEPREFIX/system.reg" ] && { echo "the prefix $WINEPREFIX is there"; exit 0; }
  mkdir -p "$WINEPREFIX"
  # Wine's processes get nothing of the test's output, or CTest would wait for them.
  env -u DISPLAY wine wineboot -i </dev/null >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { cat "$WINEPREFIX.log"; echo "FAILED: wineboot made no prefix"; exit 1; }
  echo "made the prefix $WINEPREFIX"
  exit 0
fi

exe=$2 screenplay=$4 tool=$5
export WINEPREFIX=$3
[ -f "$exe" ] || { echo "SKIPPED: no Windows build at $exe (scripts/windows makes it)"; exit 77; }
[ -f "$WINEPREFIX/system.reg" ] || { echo "FAILED: no Wine prefix at $WINEPREFIX"; exit 1; }
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/stderr" ] && sed 's/^/game: /' "$work/stderr"; exit 1; }

# The game as windowSteps.sh starts it: the program under Wine, whose exit code it gives.
game=$work/twelveballs
printf '#!/bin/sh\nexec wine "%s" "$@" </dev/null\n' "$exe" >"$game"
chmod +x "$game"
source "$(dirname "${BASH_SOURCE[0]}")/windowSteps.sh"

# Takes screenshots until the scale of the window stands as in the headless screen NAME (the
# beam and the pans, above the title letters on the stand), whatever the panel below shows.
expect_scale() {
  for _ in $(seq 100); do
    shot "$work/shot.ppm"
    "$tool" expect "$work/$1.png" "$work/shot.ppm" 60 60 590 199 >"$work/compare" && return 0
    sleep 0.1
  done
  cat "$work/compare"
  fail "the scale never stood as in the $1 screen"
}

# Weighing number N of LEFT against RIGHT (the balls' letters) by keys, from the key wait of the
# weighing before it (from the title loop for the first); sets outcome to the side that went
# down, left or right, or to level, as the record row N shows it.
play_lines=("run until pause")
weigh() {
  local n=$1 left=$2 right=$3 row=$(( 19 + $1 )) i
  [ "$n" -gt 1 ] && xdotool key space
  xdotool key F1
  expect_scale level
  xdotool key F2
  expect_text 18 18 "How many balls do you want on each side ?"
  type_line "${#left}"
  play_lines+=("key F1" "run until pause" "key F2" "run until input" "type ${#left}")
  for (( i = 0; i < ${#left}; i++ )); do
    expect_text 18 10 "Left side ball # $(( i + 1 )) ?"
    type_line "${left:i:1}"
    play_lines+=("run until input" "type ${left:i:1}")
  done
  for (( i = 0; i < ${#right}; i++ )); do
    expect_text 18 50 "Right side ball # $(( i + 1 )) ?"
    type_line "${right:i:1}"
    play_lines+=("run until input" "type ${right:i:1}")
  done
  play_lines+=("run until input" "key space" "run until pause")
  for _ in $(seq 150); do
    shot "$work/shot.ppm"
    case "$(cells "$row" 6 3)|$(cells "$row" 36 3)" in
      ' \/|   ') outcome=left; return 0 ;;
      '   | \/') outcome=right; return 0 ;;
      '   | --') outcome=level; return 0 ;;
    esac
    sleep 0.1
  done
  fail "record row $row never showed the outcome of weighing $n"
}

start_xvfb 1024x768x24
case "$scenario" in
  StartUpScreenIsExactInAWindowOf4To3)
    # The same window as on Linux: the size the README gives for a 1024x768 screen, the picture
    # exact in it, the title letters moving.
    headless startUp "run until pause"
    start_game
    expect_screen startUp
    read -r _ _ width height <<<"$(window_geometry)"
    (( width * 3 - height * 4 > -3 && width * 3 - height * 4 < 3 )) ||
      fail "the window of ${width}x$height is not 4:3"
    grep -qF "${width}x$height on a 1024x768" "$repo/README.md" || fail "the README does not give the window's ${width}x$height"
    shot "$work/a.ppm"; sleep 0.4; shot "$work/b.ppm"
    "$tool" differ "$work/a.ppm" "$work/b.ppm" || fail "the title colours do not move"
    echo "the start-up screen is exact in the window of ${width}x$height"
    ;;
  AClassicGameEndsRightAndF10EndsTheProgram)
    # Twelve balls in three weighings, each chosen by the outcomes before it; whichever ball the
    # game drew, the answer is "Right", and the record panel is the one the headless game draws
    # for that ball. F10 at the verdict then ends the program with exit code 0.
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    declare -A second=([level]="IJK ABC" [left]="ABE CFI" [right]="ABE CFI")
    declare -A third=(["level level"]="L A" ["level left"]="I J" ["level right"]="I J"
                      ["left left"]="A B" ["left right"]="C I" ["left level"]="G H"
                      ["right left"]="C I" ["right right"]="A B" ["right level"]="G H")
    declare -A answer=(["level level left"]=LH ["level level right"]=LL
      ["level left left"]=IH ["level left right"]=JH ["level left level"]=KH
      ["level right left"]=JL ["level right right"]=IL ["level right level"]=KL
      ["left left left"]=AH ["left left right"]=BH ["left left level"]=FL
      ["left right left"]=CH ["left right level"]=EL
      ["left level right"]=GL ["left level left"]=HL ["left level level"]=DH
      ["right left right"]=CL ["right left level"]=EH
      ["right right right"]=AL ["right right left"]=BL ["right right level"]=FH
      ["right level left"]=GH ["right level right"]=HH ["right level level"]=DL)
    start_game
    expect_screen startUp
    weigh 1 ABCD EFGH
    outcomes=$outcome
    weigh 2 ${second[$outcomes]}
    outcomes+=" $outcome"
    weigh 3 ${third[$outcomes]}
    outcomes+=" $outcome"
    odd=${answer[$outcomes]:-}
    [ -n "$odd" ] || fail "the outcomes $outcomes fit no ball"
    xdotool key space
    solve_after_the_weighing
    type_line "${odd:0:1}"
    expect_text 23 59 "L or H ?"
    type_line "${odd:1:1}"
    expect_text 23 72 Right
    headless verdict "$(random_for "$odd")" "${play_lines[@]}" "key F8" "run until input" \
      "type ${odd:0:1}" "run until input" "type ${odd:1:1}" "run until input"
    "$tool" expect "$work/verdict.png" "$work/shot.ppm" 16 258 616 325 >"$work/compare" ||
      { cat "$work/compare"; fail "the record panel is not the headless one of ball $odd"; }
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    echo "outcomes $outcomes: ball $odd, \"Right\"; F10 ended the program with 0"
    ;;
  AltEnterSwitchesToFullScreenAndBackThePictureFitted)
    # Windows grants full screen itself, with no window manager: the first Alt+Enter makes the
    # window cover the screen, the second puts it back; the picture fits the window after each.
    headless startUp "run until pause"
    headless help "run until pause" "key F5" "run until input"
    start_game
    expect_screen startUp
    windowed=$(window_geometry)
    for expected in "0 0 1024 768" "$windowed"; do
      xdotool key alt+Return F5
      expect_screen help
      [ "$(window_geometry)" = "$expected" ] || fail "after Alt+Enter the window is at $(window_geometry), not $expected"
      xdotool key space
      expect_screen startUp
    done
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    echo "the window went from $windowed to the whole screen and back, the picture fitted"
    ;;
  *)
    echo "wine.sh: no scenario $scenario" >&2
    exit 2
    ;;
esac

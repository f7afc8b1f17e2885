#!/usr/bin/env bash
# One scenario of the end-to-end test of the window: window.sh SCENARIO GAME SCREENPLAY TOOL.
# Starts its own Xvfb (on a free display, chosen by Xvfb itself), runs the real game in it and
# drives it with xdotool as a player would. Exit 0 passed, 77 skipped (no Xvfb; for the installed
# package, not root or no dpkg), else failed. For InstalledPackage... and InstalledCopy... GAME is
# the folder of the Debian package: the scenario installs it, plays the installed game and removes
# the package, never touching a copy of the game that was installed before.
# FAILING_WAIT is a library that makes the game's waits for events fail on demand.
set -euo pipefail
scenario=$1 game=$2 screenplay=$3 tool=$4 failing_wait=${5:-}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
desktop_entry=$repo/dist/twelveballs.desktop
work=$(mktemp -d)
xvfb_pid="" game_pid="" manager_pid="" speechd_pid="" bus_pid="" launcher_pid="" grabber_pid="" installed=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null || true
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$grabber_pid" ] && kill "$grabber_pid" 2>/dev/null || true
  [ -n "$installed" ] && dpkg -r twelveballs >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/stderr" ] && sed 's/^/game: /' "$work/stderr"; exit 1; }

# Runs the game with no display and the arguments given; its output in $work/stdout and stderr.
without_display() {
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  return "$status"
}

# Runs the game with no display variables but those given (VAR=VALUE...), expecting it to fail
# with one line on stderr that starts "no display available" and contains TEXT:
# no_display TEXT VAR=VALUE...
no_display() {
  local text=$1 status=0; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$@" "$game" >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" -ne 0 ] || fail "the game exited 0 with $*"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on stderr with $*"
  grep -q '^twelveballs: no display available (' "$work/stderr" || fail "unclear message with $*"
  grep -qF -- "$text" "$work/stderr" || fail "the message does not say \"$text\" with $*"
  [ ! -s "$work/stdout" ] || fail "wrote to stdout with $*"
}

case "$scenario" in
  NoDisplayGivesOneLineAndFails)
    # An option that plays needs the display as much as none does: the same one line.
    for args in "" "--narrate"; do
      status=0
      # shellcheck disable=SC2086
      without_display $args || status=$?
      [ "$status" -ne 0 ] || fail "the game exited 0 without a display (arguments \"$args\")"
      [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on stderr (arguments \"$args\")"
      grep -q '^twelveballs: no display available' "$work/stderr" || fail "unclear message"
      [ ! -s "$work/stdout" ] || fail "wrote to stdout"
    done
    # The line names the X display and the Wayland socket tried. No server has an X display of
    # that number (no socket, nor its TCP port as a rule), no socket is in the runtime directory.
    number=$(( 7000 + RANDOM % 2000 ))
    while [ -e "/tmp/.X11-unix/X$number" ]; do number=$(( number + 1 )); done
    mkdir "$work/run"
    no_display "neither DISPLAY nor WAYLAND_DISPLAY is set" XDG_RUNTIME_DIR="$work/run"
    # Wayland's library would complain about XDG_RUNTIME_DIR on a line of its own if it were asked.
    no_display "cannot reach X display :$number)" DISPLAY=":$number"
    no_display "cannot reach Wayland socket $work/run/wayland-7)" WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR="$work/run"
    no_display "cannot reach X display :$number or Wayland socket $work/run/wayland-7)" \
      DISPLAY=":$number" WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR="$work/run"
    no_display "cannot reach X display :$number; WAYLAND_DISPLAY is wayland-7 but XDG_RUNTIME_DIR is not set)" \
      DISPLAY=":$number" WAYLAND_DISPLAY=wayland-7
    exit 0
    ;;
  CommandLineAnswersOrRefusesWithoutAWindow)
    # Each case: the arguments, the exit code, the first line on stdout and the first on stderr
    # (empty: nothing there). Run with no display, so that a game that went on to open its
    # window would exit 1 with the no-display line instead.
    version=$(sed -n '1s/^twelveballs (\([^)]*\)).*/\1/p' "$repo/dist/changelog")
    usage="Usage: twelveballs [--narrate] [--speak] [--open CODE] [-h | --help] [-v | --version]"
    for case in "-v;0;twelveballs $version;" "--version;0;twelveballs $version;" \
                "--version --help;0;twelveballs $version;" "-h;0;$usage;" "--help;0;$usage;" \
                "--help --version;0;$usage;" "--narrate --open CODE -v;0;twelveballs $version;" \
                "--fullscreen;2;;twelveballs: unknown option '--fullscreen'" \
                "-geometry 640x480;2;;twelveballs: unknown option '-geometry'" \
                "extra --version;2;;twelveballs: unexpected argument 'extra'" \
                "--narrate --open;2;;twelveballs: option '--open' needs a CODE"; do
      IFS=';' read -r args code out err <<<"$case"
      status=0
      # shellcheck disable=SC2086
      without_display $args || status=$?
      [ "$status" -eq "$code" ] || fail "$args gave exit code $status, not $code"
      [ "$(head -1 "$work/stdout")" = "$out" ] || fail "$args printed \"$(head -1 "$work/stdout")\""
      [ "$(head -1 "$work/stderr")" = "$err" ] || fail "$args said \"$(head -1 "$work/stderr")\" on stderr"
      if [ "$code" -eq 2 ]; then
        [ "$(wc -l <"$work/stderr")" -eq 2 ] && [ "$(sed -n 2p "$work/stderr")" = "$usage" ] ||
          fail "$args: the refusal is not one line and the usage"
      elif [ "$out" = "$usage" ]; then
        grep -q "F10 QUIT" "$work/stdout" && grep -q -- "--open CODE" "$work/stdout" || fail "the help names no keys or options"
      else
        [ "$(wc -l <"$work/stdout")" -eq 1 ] || fail "the version takes more than one line"
      fi
    done
    # An answer that cannot be written is no answer.
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "--version into a full disk gave exit code $status"
    exit 0
    ;;
  InstalledPackageShowsTheStartUpScreenAndF10Ends | InstalledCopySurvivesThePackageTest)
    [ "$(id -u)" -eq 0 ] || { echo "SKIPPED: installing the package needs root"; exit 77; }
    command -v dpkg >/dev/null || { echo "SKIPPED: no dpkg"; exit 77; }
    compgen -G "$game/twelveballs_*.deb" >/dev/null || { echo "SKIPPED: no package was built"; exit 77; }
    ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/windowSteps.sh"

# Waits for a line of $work/narration matching the extended regular expression, after the
# `said` lines already taken; takes it.
said=0
hear() {
  for _ in $(seq 150); do
    local found
    found=$(tail -n +"$(( said + 1 ))" "$work/narration" | grep -n -m1 -E -- "$1" | cut -d: -f1) || true
    if [ -n "$found" ]; then said=$(( said + found )); return 0; fi
    sleep 0.1
  done
  fail "never said /$1/; it said: $(tail -n +"$(( said + 1 ))" "$work/narration")"
}

# F5 and back, which the narration tells, then F10; gives the game's exit code.
help_then_f10() {
  xdotool key F5
  expect_text 3 31 "H     E     L     P"
  xdotool key space
  sleep 0.3
  xdotool key F10
  wait_game
}

# At the count prompt, by what is narrated: one ball on each side, A against B.
answer_a_against_b_by_ear() {
  type_line 1
  hear '^1 BALL ON EACH SIDE\. Left side ball #1\?$'
  type_line A
  hear '^Right side ball #1\?$'
  type_line B
}

# Starts a speech-dispatcher of the test's own on $work/speechd.sock, which logs every text it
# is given ($work/speechd/speech-dispatcher.log) and plays through a dummy module into a file:
# no sound card is used. Skips where it cannot start.
start_speech_dispatcher() {
  command -v speech-dispatcher >/dev/null || { echo "SKIPPED: no speech-dispatcher (scripts/test installs it)"; exit 77; }
  mkdir -p "$work/speechd"
  printf '%s\n' 'LogLevel 5' 'AudioOutputMethod "alsa"' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
    >"$work/speechd/speechd.conf"
  printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$work/speechd/sound.raw" \
    >"$work/.asoundrc"
  HOME="$work" speech-dispatcher -s -t 0 -C "$work/speechd" -L "$work/speechd" -P "$work/speechd/pid" \
    -c unix_socket -S "$work/speechd.sock" >"$work/speechd/out" 2>&1 &
  speechd_pid=$!
  for _ in $(seq 100); do
    [ -S "$work/speechd.sock" ] && return 0
    kill -0 "$speechd_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "SKIPPED: speech-dispatcher cannot start here:"
  tail -3 "$work/speechd/speech-dispatcher.log" "$work/speechd/out" 2>/dev/null
  exit 77
}

# The screenplay lines of a weighing of A against B, one ball on each pan, after F1 and F2
# pressed during the pause that follows the level picture; it ends at the outcome's key wait.
weigh_a_against_b_lines=("run until pause" "key F1" "run until pause" "key F2" "run until input"
  "type 1" "run until input" "type A" "run until input" "type B" "run until input")
# ... and the F8 replies A and H, ending at the verdict's key wait.
solve_a_heavy_lines=("key F8" "run until input" "type A" "run until input" "type H" "run until input")

# In the window: F1, F2 as soon as the scale stands level, then A against B, ending when the
# weighing's record row has been written and the game waits for a key.
play_a_against_b() {
  expect_screen startUp
  xdotool key F1
  expect_screen level
  xdotool key F2
  expect_text 18 18 "How many balls do you want on each side ?"
  type_line 1
  expect_text 18 10 "Left side ball # 1 ?"
  type_line A
  expect_text 18 50 "Right side ball # 1 ?"
  type_line B
  expect_text 20 25 B
}

# In the window: the F8 replies A and H, ending when the verdict is shown.
solve_a_heavy() {
  expect_text 23 43 "Which ball ?"
  type_line A
  expect_text 23 59 "L or H ?"
  type_line H
  for _ in $(seq 150); do
    shot "$work/shot.ppm"
    shows 23 72 Right || shows 23 72 Wrong && return 0
    sleep 0.1
  done
  fail "no verdict (row 23 shows \"$(cells 23 43 34)\")"
}

# Brings the game just started to MOMENT: start (its window has just appeared), title (the title
# loop runs), pause (F1's level picture stands in its pause), prompt (F2's count prompt is open).
reach() {
  [ "$1" = start ] && return 0
  expect_screen startUp
  [ "$1" = title ] && return 0
  xdotool key F1
  expect_screen level
  [ "$1" = pause ] && return 0
  xdotool key F2
  expect_text 18 18 "How many balls do you want on each side ?"
}

# dpkg with the arguments given, waiting while another dpkg or apt-get holds its lock.
dpkg_waiting() {
  for _ in $(seq 300); do
    dpkg "$@" >"$work/dpkg.log" 2>&1 && return 0
    grep -q 'lock' "$work/dpkg.log" || break
    sleep 2
  done
  cat "$work/dpkg.log"
  return 1
}

# Takes the lock that lets one package test at a time run on this machine, whatever the worktree
# (they share the system's packages), unless the scenario that started this one holds it.
hold_package_lock() {
  [ "${TWELVEBALLS_PACKAGE_LOCK_HELD:-}" = yes ] && return 0
  exec 9>/tmp/twelveballs-package-test.lock
  flock -w 600 9 || fail "another package test held the lock for 10 minutes"
  export TWELVEBALLS_PACKAGE_LOCK_HELD=yes  # the lock stays held by fd 9, which a child inherits
}

# Whether dpkg knows a copy of the game on this system, installed or half of it: a player's copy,
# which a test leaves alone.
copy_installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}' twelveballs 2>/dev/null) || return 1
  [ -n "$status" ] && [ "$status" != not-installed ]
}

# The installed copy as dpkg has it, and each of its files: version, status, and the inode, size,
# time and checksum of every file, so that a copy replaced by the same version shows too.
installed_copy_state() {
  dpkg-query -W -f='${Package} ${Version} ${db:Status-Abbrev}\n' twelveballs
  dpkg -L twelveballs | while read -r path; do
    [ -f "$path" ] && [ ! -L "$path" ] && echo "$(stat -c '%n %i %s %Y' "$path") $(md5sum <"$path" | cut -d' ' -f1)"
  done
  return 0
}

# Makes ROOT a dpkg root of its own whose database holds every package of the system but the game,
# so that a package installed there has its dependencies checked against the system's.
own_dpkg_root() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates" "$1/var/lib/dpkg/triggers"
  awk 'BEGIN { RS = ""; ORS = "\n\n" } $0 !~ /^Package: twelveballs\n/' /var/lib/dpkg/status >"$1/var/lib/dpkg/status"
}

# A value of the desktop entry.
desktop_value() { sed -n "s/^$1=//p" "$desktop_entry"; }

case "$scenario" in
  SmallScreenShowsTheWholeScaledDownPicture) start_xvfb 320x240x24 ;;
  InstalledCopySurvivesThePackageTest) ;;  # the package test it runs starts its own
  *) start_xvfb 1024x768x24 ;;
esac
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
  PlayedGameShowsItsRecordRowAndVerdict)
    # The window draws the odd ball from the clock. Whatever it is, the record panel after A
    # against B and the replies A and H is the panel of one of these four answers: A heavy (left
    # pan down, "Right"), B light (left pan down, "Wrong"), A light (right pan down), C heavy (level).
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    for answer in AH BL AL CH; do
      headless "verdict$answer" "$(random_for "$answer")" "${weigh_a_against_b_lines[@]}" \
        "key space" "run until pause" "${solve_a_heavy_lines[@]}"
    done
    start_game
    play_a_against_b
    shot "$work/keyWait.ppm"
    xdotool key space
    expect_change "$work/keyWait.ppm" "the key that ends the weighing"
    solve_after_the_weighing
    solve_a_heavy
    [ "$(cells 20 5 1)/$(cell_colours 20 5 1)" = 1/11 ] || fail "row 20 has no weighing number 1 in colour 11"
    [ "$(cells 20 10 1)/$(cell_colours 20 10 1)" = A/2 ] || fail "row 20 has no left letter A in colour 2"
    [ "$(cells 20 25 1)/$(cell_colours 20 25 1)" = B/12 ] || fail "row 20 has no right letter B in colour 12"
    marks="$(cells 20 6 3)|$(cells 20 36 3)"
    case "$marks" in
      ' \/|   ' | '   | \/' | '   | --') ;;
      *) fail "row 20 shows no single mark: \"$marks\"" ;;
    esac
    [ "$(cell_colours 23 72 5)" = "11 11 11 11 11" ] || fail "the verdict is not in colour 11"
    matched=""
    for answer in AH BL AL CH; do
      "$tool" expect "$work/verdict$answer.png" "$work/shot.ppm" 16 258 616 325 >/dev/null && matched=$answer
    done
    [ -n "$matched" ] || fail "the record panel is none of the four possible panels (marks \"$marks\", verdict \"$(cells 23 72 5)\")"
    echo "the record panel is the one of answer $matched"
    ;;
  F5ShowsHelpAndAKeyGoesBack)
    headless startUp "run until pause"
    headless help "run until pause" "key F5" "run until input"
    start_game
    expect_screen startUp
    xdotool key F5
    expect_screen help
    xdotool key space
    expect_screen startUp
    shot "$work/a.ppm"; sleep 0.4; shot "$work/b.ppm"
    "$tool" differ "$work/a.ppm" "$work/b.ppm" || fail "the title loop did not go on after the help page"
    ;;
  ReviewOfAPlayedGameMatchesHeadless)
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    start_game
    play_a_against_b
    # F8 at the weighing's key wait: solving takes over there, so where F2 came in the rocking
    # makes no difference to the screen.
    xdotool key F8
    solve_a_heavy
    xdotool key F3
    expect_text 18 28 "Review which game ?"
    type_line 1
    expect_text 23 43 "Answer is "
    answer=$(cells 23 53 2)
    [[ $answer =~ ^[A-L][HL]$ ]] || fail "the review's answer reads \"$answer\""
    shows 23 60 "Player said AH" || fail "row 23 does not show the replies: \"$(cells 23 60 14)\""
    shows 20 4 " 1 " && shows 20 10 A && shows 20 24 B || fail "row 20 does not replay weighing 1"
    # The same game headless, with the odd ball the window drew: the same review screen.
    headless review "$(random_for "$answer")" "${weigh_a_against_b_lines[@]}" "${solve_a_heavy_lines[@]}" \
      "key F3" "run until input" "type 1" "run until input"
    expect_screen review
    xdotool key space
    expect_screen startUp
    ;;
  AltEnterLeavesAPictureThatFitsTheWindow)
    # Alt+Enter twice with no window manager, with one that grants full screen, with one that
    # refuses it, and with none left but the name of one that has gone. Only where it is granted
    # does the window cover the screen, and only until the second press; the picture fits the
    # window after every press. F5 after each Alt+Enter shows the help page once both keys have
    # been handled.
    headless startUp "run until pause"
    headless help "run until pause" "key F5" "run until input"
    for manager in none grant refuse gone; do
      if [ "$manager" = grant ] || [ "$manager" = refuse ]; then
        # Started again if it ends before it says it runs (seen once on a loaded machine, right
        # after the previous manager had been stopped); its exit status and errors are reported.
        for attempt in 1 2 3; do
          "$tool" manager "$manager" >"$work/manager-$manager" 2>"$work/manager-$manager.err" &
          manager_pid=$!
          for _ in $(seq 200); do
            [ -s "$work/manager-$manager" ] && break 2
            kill -0 "$manager_pid" 2>/dev/null || break
            sleep 0.05
          done
          status=0
          kill "$manager_pid" 2>/dev/null || true
          wait "$manager_pid" 2>/dev/null || status=$?
          echo "the window manager that would $manager ended with status $status before it ran (attempt $attempt): $(cat "$work/manager-$manager.err")"
          manager_pid=""
        done
        [ -s "$work/manager-$manager" ] || fail "the window manager that would $manager did not start"
      fi
      start_game
      expect_screen startUp
      windowed=$(window_geometry)
      for press in 1 2; do
        xdotool key alt+Return F5
        expect_screen help
        expected=$windowed
        [ "$manager" = grant ] && [ "$press" = 1 ] && expected="0 0 1024 768"
        [ "$(window_geometry)" = "$expected" ] ||
          fail "with window manager $manager, after press $press the window is at $(window_geometry), not $expected"
        xdotool key space
        expect_screen startUp
      done
      xdotool key F10
      wait_game || fail "F10 gave exit code $?"
      if [ -n "$manager_pid" ]; then kill "$manager_pid"; wait "$manager_pid" 2>/dev/null || true; manager_pid=""; fi
      echo "window manager $manager: the window at $windowed (x y width height), the picture fitted"
    done
    read -r _ _ width height <<<"$windowed"
    grep -qF "${width}x$height on a 1024x768" "$repo/README.md" || fail "the README does not give the window's ${width}x$height"
    ;;
  SmallScreenShowsTheWholeScaledDownPicture)
    # On a 320x240 screen the window lies wholly on it, the whole picture scaled down into it.
    headless startUp "run until pause"
    start_game
    expect_screen startUp
    read -r x y width height <<<"$(window_geometry)"
    (( x >= 0 && y >= 0 && x + width <= 320 && y + height <= 240 )) ||
      fail "the window at $x,$y of ${width}x$height does not lie on the 320x240 screen"
    (( width * 3 == height * 4 )) || fail "the window of ${width}x$height is not 4:3"
    grep -qF "(${width}x$height on 320x240)" "$repo/README.md" || fail "the README does not give the window's ${width}x$height"
    echo "the window is ${width}x$height at $x,$y"
    ;;
  WindowIsNamedAsTheDesktopEntryAndCarriesTheIcon)
    # The window's title, the desktop entry's name and the README's title are one name; the
    # window's class is the one the desktop entry expects; the icon is the compiled-in one.
    start_game
    name=$(desktop_value Name)
    title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$title" = "$name" ] || fail "the window is titled \"$title\", the desktop entry \"$name\""
    grep -qxF "# $name" "$repo/README.md" || fail "the README's title is not \"$name\""
    class=$(xprop -id "$window" WM_CLASS)
    [ "$class" = "WM_CLASS(STRING) = \"twelveballs\", \"$(desktop_value StartupWMClass)\"" ] ||
      fail "the window's class ($class) is not the desktop entry's StartupWMClass"
    "$tool" icon "$window" || fail "the window does not carry the game's icon"
    ;;
  InstalledPackageShowsTheStartUpScreenAndF10Ends)
    # Installs the package, plays its game's start-up screen and removes it again, where no copy
    # of the game was installed before; where one was (a player's), the package goes into a root
    # of its own instead and the copy stays as it is.
    hold_package_lock
    packages=("$game"/twelveballs_*.deb)
    cp "$repo/tests/data/shell/startUpScreen.png" "$work/golden.png"
    if copy_installed; then
      root=$work/root
      own_dpkg_root "$root"
      dpkg --root="$root" --log=/dev/null -i "${packages[0]}" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; fail "dpkg --root -i ${packages[0]##*/}"; }
      game=$root$(dpkg --root="$root" -L twelveballs | grep -E '/(games|bin)/twelveballs$') ||
        fail "the package installs no game"
      echo "a copy of the game was installed: the package went into $root"
    else
      installed=yes
      dpkg_waiting -i "${packages[0]}" || fail "dpkg -i ${packages[0]##*/}"
      game=$(dpkg -L twelveballs | grep -E '/(games|bin)/twelveballs$') || fail "the package installs no game"
    fi
    start_game
    expect_screen golden
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    if [ -n "$installed" ]; then
      dpkg_waiting -r twelveballs || fail "dpkg -r twelveballs"
      installed=""
      [ ! -e "$game" ] || fail "$game is still there after dpkg -r"
    fi
    ;;
  InstalledCopySurvivesThePackageTest)
    # A copy of the game installed before the package test is there, unchanged, after it. Where
    # none is, the package is installed first as the player's copy, and removed at the end.
    hold_package_lock
    packages=("$game"/twelveballs_*.deb)
    if ! copy_installed; then
      installed=yes
      dpkg_waiting -i "${packages[0]}" || fail "dpkg -i ${packages[0]##*/}"
    fi
    before=$(installed_copy_state)
    bash "${BASH_SOURCE[0]}" InstalledPackageShowsTheStartUpScreenAndF10Ends "$game" "$screenplay" "$tool" ||
      fail "the package test failed"
    copy_installed || fail "the installed copy is gone after the package test"
    after=$(installed_copy_state)
    [ "$after" = "$before" ] || fail "the installed copy changed: $(diff <(echo "$before") <(echo "$after") | head -5)"
    ;;
  WindowDestroyedEndsTheProgram)
    # Another program destroys the window (XDestroyWindow), as a window manager or xkill may.
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    for moment in start title pause prompt; do
      start_game
      reach "$moment"
      xdotool windowclose "$window"
      wait_game 1000 || fail "destroying the window at the $moment gave exit code $?"
      echo "destroyed at the $moment: ended in $waited_ms ms"
    done
    ;;
  FailingWaitEndsTheProgram)
    # Every wait for events fails from the moment the file exists: the game says so and ends
    # instead of taking the failures for timeouts and retrying them for ever.
    [ -f "$failing_wait" ] || fail "no library $failing_wait"
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    for moment in title prompt; do
      rm -f "$work/fail"
      # The sanitizers' runtime wants to come first among the libraries; this one may go before.
      game_env=(LD_PRELOAD="$failing_wait" FAILING_WAIT_FILE="$work/fail"
                ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
      start_game
      reach "$moment"
      touch "$work/fail"
      status=0
      wait_game 1000 || status=$?
      [ "$status" -eq 1 ] || fail "a failing wait at the $moment gave exit code $status"
      [ "$(cat "$work/stderr")" = "twelveballs: waiting for events failed (SDL: the event queue is gone)" ] ||
        fail "a failing wait at the $moment did not say so in one line"
      echo "waits failing at the $moment: ended in $waited_ms ms"
    done
    ;;
  KeysPressedWhileALineIsOpenStartInOrder)
    # F9, F1 and F2 pressed while the count line is open all start after the line, in the order F1,
    # F2, F9 whatever order they were pressed in: F9 runs last and starts a new game.
    headless startUp "run until pause"
    headless level "run until pause" "key F1" "run until pause"
    headless prompt "run until pause" "key F1" "run until pause" "key F2" "run until input"
    headless newLevel "run until pause" "key F1" "run until pause" "key F2" "run until input" \
      "key F9" "key F1" "key F2" "type 5" "run until pause" "key F1" "run until pause"
    headless newPrompt "run until pause" "key F1" "run until pause" "key F2" "run until input" \
      "key F9" "key F1" "key F2" "type 5" "run until pause" "key F1" "run until pause" "key F2" "run until input"
    # " Game #" and its number on row 2, the status line's rule through their top pixel row.
    game_number_box=(40 14 119 27)
    for order in "F9 F1 F2" "F1 F2 F9" "F2 F1 F9"; do
      echo "order $order"
      start_game
      reach prompt
      "$tool" expect "$work/prompt.png" "$work/shot.ppm" "${game_number_box[@]}" >/dev/null ||
        fail "row 2 does not show game 1"
      # shellcheck disable=SC2086
      xdotool key $order
      type_line 5
      expect_screen startUp
      xdotool key F1
      expect_screen newLevel
      xdotool key F2
      expect_text 18 18 "How many balls do you want on each side ?"
      "$tool" expect "$work/newPrompt.png" "$work/shot.ppm" "${game_number_box[@]}" >/dev/null ||
        fail "row 2 does not show game 2"
      kill -TERM "$game_pid"   # F10 would wait for the end of the line
      wait_game || fail "SIGTERM gave exit code $?"
    done
    ;;
  NarrateSaysEachScreenOnStandardOutput)
    # twelveballs --narrate, played by what it says alone: each prompt is waited for on standard
    # output before it is answered, then the outcome, the verdict and the end.
    env "${game_env[@]}" "$game" --narrate >"$work/narration" 2>"$work/stderr" &
    game_pid=$!
    find_window
    said=0
    hear '^Title: TRAVO KIP NESA\. There are 12 pool balls and a balance scale in this logic game\. '
    xdotool key F1
    sleep 0.3
    xdotool key F2
    hear '^Game #1\. Weigh #1\.$'
    hear '^How many balls do you want on each side\?$'
    type_line 9
    hear '^Not taken\. How many balls do you want on each side\?$'
    answer_a_against_b_by_ear
    hear '^Weighing 1: A against B\. The (left side went down|right side went down|scale is level)\.$'
    xdotool key space
    sleep 0.3
    xdotool key F8
    hear '^Which ball\?$'
    type_line A
    hear '^L or H\?$'
    type_line H
    hear '^(Right|Wrong)\.$'
    xdotool key space
    sleep 0.3
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    [ "$(tail -1 "$work/narration")" = "The game has ended." ] || fail "the last line is \"$(tail -1 "$work/narration")\""
    repeated=$(uniq -d "$work/narration")
    [ -z "$repeated" ] || fail "said twice in a row: $repeated"
    ! grep -qxE '[0-9A-Z]' "$work/narration" || fail "a typed answer was said"
    sed 's/^/said: /' "$work/narration"
    ;;
  NarrateIntoABrokenOutputSaysSoOnceAndPlaysOn)
    # Standard output closed, a pipe whose reader has gone, a full disk: the game is never killed
    # (SIGPIPE), writes nothing to another descriptor, says why on one line, plays on and ends
    # with status 1. The help page's opening and closing are sentences to write.
    mkfifo "$work/pipe"
    for output in closed pipe full; do
      case $output in
        closed) env "${game_env[@]}" "$game" --narrate >&- 2>"$work/stderr" &
                expected="twelveballs: no narration: standard output is closed" ;;
        pipe) head -1 <"$work/pipe" >"$work/first" &
              reader_pid=$!
              env "${game_env[@]}" "$game" --narrate >"$work/pipe" 2>"$work/stderr" &
              expected="twelveballs: narration stopped: standard output cannot be written (Broken pipe)" ;;
        full) env "${game_env[@]}" "$game" --narrate >/dev/full 2>"$work/stderr" &
              expected="twelveballs: narration stopped: standard output cannot be written (No space left on device)" ;;
      esac
      game_pid=$!
      find_window
      if [ "$output" = closed ]; then
        [ "$(readlink "/proc/$game_pid/fd/1")" = /dev/null ] || fail "standard output, closed, became $(readlink "/proc/$game_pid/fd/1")"
      fi
      [ "$output" != pipe ] || { wait "$reader_pid" || true; grep -q '^Title: ' "$work/first" || fail "the pipe's reader got no title"; }
      status=0
      help_then_f10 || status=$?
      [ "$status" -eq 1 ] || fail "with standard output $output the game ended with status $status"
      [ "$(cat "$work/stderr")" = "$expected" ] || fail "with standard output $output it said \"$(cat "$work/stderr")\""
    done
    ;;
  SpeakSaysTheNarrationThroughSpeechDispatcher)
    # --speak --narrate, with a speech-dispatcher of the test's own logging every text it is given:
    # each narrated line is spoken, in order, a refusal twice as often as it happens, the help
    # page's judgement too; each character typed is spoken, and a new prompt cuts off speech.
    start_speech_dispatcher
    env "${game_env[@]}" SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" "$game" --speak --narrate \
      >"$work/narration" 2>"$work/stderr" &
    game_pid=$!
    find_window
    said=0
    hear '^Title: TRAVO KIP NESA\. '
    xdotool key F1
    sleep 0.3
    xdotool key F2
    hear '^How many balls do you want on each side\?$'
    type_line 9
    hear '^Not taken\. How many balls do you want on each side\?$'
    type_line 9
    hear '^Not taken\. How many balls do you want on each side\?$'
    answer_a_against_b_by_ear
    hear '^Weighing 1: A against B\.'
    xdotool key F5
    # The random ball decides the weighing's outcome, and so which pan's mark is said ("down", "level").
    hear '^HELP\. Game 1: answers left after each weighing, and the best possible\. 1 ([a-z]+ )?A ([a-z]+ )?B '
    xdotool key space
    hear '^Help closed\.$'
    xdotool key F10
    wait_game || fail "F10 gave exit code $?"
    [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
    log="$work/speechd/speech-dispatcher.log"
    for _ in $(seq 100); do  # the last text reaches the log
      grep -aq 'Queueing message |The game has ended\.|' "$log" && break
      sleep 0.05
    done
    # The messages speech-dispatcher queued, one a line; the typed characters (one each) aside.
    sed -n 's/^.*Queueing message |\(.*\)| with priority.*$/\1/p' "$log" | grep -av '^.$' >"$work/spoken"
    diff <(cat "$work/narration") "$work/spoken" >"$work/difference" ||
      { cat "$work/difference"; fail "what was spoken is not what was narrated"; }
    [ "$(grep -c '^Not taken\.' "$work/spoken")" -eq 2 ] || fail "the refusal was not spoken twice"
    # Each character as often as it was typed: an entry taken or refused is not echoed again
    # over the prompt that follows it (which cut that prompt off).
    for typed in 9:2 1:1 a:1 b:1; do
      count=$(grep -aic "DATA:|CHAR ${typed%:*}"$'\r'"\?\$" "$log" || true)  # its lines end in CR LF
      [ "$count" -eq "${typed#*:}" ] || fail "the typed ${typed%:*} was spoken $count times"
    done
    grep -aq 'DATA:|CANCEL SELF' "$log" || fail "no speech was ever cut off"
    ;;
  AScreenReaderOnTheDesktopMakesTheWindowSpeak)
    # Without --speak the window speaks where the accessibility bus says a screen reader runs,
    # and only there: a session bus and an accessibility bus of the test's own, its
    # ScreenReaderEnabled set as a screen reader sets it.
    for needed in dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
      command -v "$needed" >/dev/null || { echo "SKIPPED: no $needed (scripts/test installs it)"; exit 77; }
    done
    start_speech_dispatcher
    log="$work/speechd/speech-dispatcher.log"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" ||
      { echo "SKIPPED: no session bus can start"; exit 77; }
    bus_pid=$(cat "$work/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS; DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    for enabled in false true; do
      for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
          string:org.a11y.Status string:ScreenReaderEnabled "variant:boolean:$enabled" >/dev/null 2>&1 && break
        sleep 0.05
      done
      before=$(grep -ac 'Queueing message |Title: ' "$log" || true)
      env "${game_env[@]}" SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" "$game" 2>"$work/stderr" &
      game_pid=$!
      find_window
      help_then_f10 || fail "F10 gave exit code $? (ScreenReaderEnabled $enabled)"
      sleep 0.3
      after=$(grep -ac 'Queueing message |Title: ' "$log" || true)
      if [ "$enabled" = true ]; then
        [ "$after" -eq $(( before + 1 )) ] || fail "the window did not speak under a screen reader"
        grep -aq 'Queueing message |Help closed\.|' "$log" || fail "the help page's closing was not spoken"
      else
        [ "$after" -eq "$before" ] || fail "the window spoke with no screen reader running"
      fi
      [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
    done
    ;;
  InsertTakenByAScreenReaderLeavesTheAnswersToTheGame)
    # A screen reader's key, Insert, taken as a screen reader takes it (its press grabbed, its
    # release left to the window), and Insert pressed in the window as it is: the answers typed
    # after either are the game's. Each press is followed by a whole weighing by ear.
    "$tool" grab-insert >"$work/grab" 2>&1 &
    grabber_pid=$!
    for _ in $(seq 100); do grep -q grabbing "$work/grab" && break; sleep 0.05; done
    grep -q grabbing "$work/grab" || fail "the grab could not be set: $(cat "$work/grab")"
    env "${game_env[@]}" "$game" --narrate >"$work/narration" 2>"$work/stderr" &
    game_pid=$!
    find_window
    hear '^Title: '
    for round in grabbed own; do
      xdotool key F1
      sleep 0.3
      xdotool key F2
      hear 'How many balls do you want on each side\?$'
      xdotool key Insert
      answer_a_against_b_by_ear
      hear '^Weighing [12]: A against B\.'
      xdotool key space
      sleep 0.3
      if [ "$round" = grabbed ]; then  # the next round with the window's own Insert
        grep -q 'took Insert' "$work/grab" || fail "the screen reader's grab never took Insert"
        kill "$grabber_pid"
      fi
    done
    ! grep -q '^Not taken\.' "$work/narration" || fail "an answer was not taken: $(grep '^Not taken' "$work/narration")"
    ;;
  SpeakWithoutSpeechDispatcherSaysSoAndPlaysSilently)
    env "${game_env[@]}" SPEECHD_ADDRESS="unix_socket:$work/none.sock" "$game" --speak 2>"$work/stderr" &
    game_pid=$!
    find_window
    help_then_f10 || fail "F10 gave exit code $?"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "said more or less than one line: $(cat "$work/stderr")"
    grep -q '^twelveballs: no speech: speech-dispatcher cannot be reached (.*); playing silently$' "$work/stderr" ||
      fail "said \"$(cat "$work/stderr")\""
    ;;
  OpenShowsTheSharedGamesReviewAndItsJudgement)
    # The share code of a game with the odd ball K heavier: ABCD against EFGH (level), IJK against
    # ABC (left down), I against J (level), solved as K heavier. --open starts in its review,
    # whose record rows are those of the same game reviewed headless; F5 there shows the same
    # judgement; the review's key starts the next game.
    code=g1.2yG91xoHbaLzJYFH158j
    classic_game=("$(random_for KH)" "run until pause")
    for weighing in "4 A B C D E F G H" "3 I J K A B C" "1 I J"; do
      classic_game+=("key F1" "run until pause" "key F2" "run until input")
      for entry in $weighing; do classic_game+=("type $entry" "run until input"); done
      classic_game+=("key space" "run until pause")
    done
    classic_game+=("key F8" "run until input" "type k" "run until input" "type h" "run until input"
                   "key F3" "run until input" "type 1" "run until input")
    headless review "${classic_game[@]}"
    headless judgement "${classic_game[@]}" "key F5" "run until input"
    headless startUp "run until pause"
    start_game --open "$code"
    expect_text 23 43 "Answer is KH"
    shows 23 60 "Player said KH" || fail "row 23 does not show the replies: \"$(cells 23 60 14)\""
    for half in "21 262 319 323" "322 262 615 323"; do
      # shellcheck disable=SC2086
      "$tool" expect "$work/review.png" "$work/shot.ppm" $half >"$work/compare" ||
        { cat "$work/compare"; fail "the record panel ($half) is not the headless review's"; }
    done
    xdotool key F5
    for _ in $(seq 60); do
      shot "$work/shot.ppm"
      "$tool" expect "$work/judgement.png" "$work/shot.ppm" 29 15 607 320 >"$work/compare" && break
      sleep 0.1
    done
    "$tool" expect "$work/judgement.png" "$work/shot.ppm" 29 15 607 320 >/dev/null ||
      { cat "$work/compare"; fail "F5 does not show the headless judgement of the game"; }
    shows 21 6 "Code of this game: $code" || fail "the help page shows no code: \"$(cells 21 6 50)\""
    xdotool key space
    expect_text 23 43 "Answer is KH"
    xdotool key space
    expect_screen startUp
    [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
    ;;
  OpenWithABadCodeSaysWhyAndStartsTheGame)
    headless startUp "run until pause"
    for case in "g1.2yG91xoHbaLzJYFH158k|This game code does not pass its check: a character is wrong, missing or extra." \
                "g2.2yG91xoHbaLzJYFH158j|This game code is of another version: this game reads the codes that begin with g1." \
                "hello|This is not a game code: a game code begins with g1."; do
      start_game --open "${case%%|*}"
      expect_screen startUp
      [ "$(cat "$work/stderr")" = "twelveballs: ${case#*|}" ] || fail "--open ${case%%|*} said \"$(cat "$work/stderr")\""
      xdotool key F10
      wait_game || fail "F10 gave exit code $?"
    done
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "passed: $scenario"

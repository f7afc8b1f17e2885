# The Debian packages that the scripts need, one named list per purpose, and the functions that
# install the missing ones. Sourced by scripts/play, scripts/test, scripts/package, scripts/web,
# scripts/windows and scripts/release; a new purpose gets a list of its own here and is named by
# the scripts that need it.

# Building and running the game: scripts/play (README.md names the same for a manual build).
game_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev
  libspeechd-dev libdbus-1-dev            # the window's speech, and asking whether a screen reader runs
)

# The tests, on top of the game's packages.
test_packages=(
  libgtest-dev
  libpng-dev                              # golden screens, screenplay, the icons
  zlib1g-dev console-setup-linux          # re-deriving the committed font from Lat15-VGA14.psf.gz
  xvfb xauth xdotool x11-utils imagemagick libx11-dev   # the end-to-end tests of the window
  libxtst-dev                             # the benchmark's key storm types into the window (XTest)
  speech-dispatcher                       # the window's speech, heard by the tests in its log
  dbus-daemon dbus-bin at-spi2-core       # a session and an accessibility bus that say a screen reader runs
  clang-14 libclang-rt-14-dev             # the fuzz build (build-fuzz/): clang, libFuzzer, sanitizers
)

# The Debian package and its checks: scripts/package, and the tests that build, lint, validate and
# install it.
package_packages=(
  dpkg-dev file                           # CPack's dependency list (dpkg-shlibdeps)
  lintian desktop-file-utils appstream
)

# The Windows build (scripts/windows) and its tests under Wine: the MinGW-w64 cross compiler, Wine
# to run the result, and what unpacks SDL2's Debian source package, which it is built from.
windows_packages=(
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  wine wine64
  dpkg-dev xz-utils
  icoutils                                # the tests read the icons out of twelveballs.exe
  cmake ninja-build
)

# A release (scripts/release): zip writes the page's and the Windows zips without extra fields.
release_packages=(
  zip
)

# The browser build (scripts/web): emscripten compiles the game to WebAssembly.
web_packages=(
  emscripten
  cmake ninja-build
)

# The browser tests and the page benchmark: Debian's Chromium, driven headless through DevTools by
# puppeteer-core from npm (pinned in package-lock.json; it never downloads a browser); the page's
# tests in the two other engines: Firefox ESR, headless, driven by puppeteer-core over WebDriver
# BiDi, and WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb display. Node.js and npm
# come from the packages nodejs and npm only where no node or npm is installed at all.
browser_test_packages=(
  chromium
  firefox-esr
  webkit2gtk-driver xvfb
)

# Those of the packages given that are not installed, one a line.
missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$package"
    fi
  done
}

# Says what apt-get would install for those of the packages given that are missing (with what they
# depend on) and how large that is, from apt's lists, before anything is installed; with a
# terminal, asks whether to go on (gives 1 when the answer is no). Quiet when nothing is missing.
announce_missing_packages() {
  local missing=() needed=()
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  mapfile -t needed < <(apt-get -s install --no-install-recommends "${missing[@]}" 2>/dev/null | awk '$1 == "Inst" { print $2 }')
  if [ ${#needed[@]} -eq 0 ]; then
    echo "To install: ${missing[*]} (apt-get knows no size for them yet)."
  else
    local sizes
    sizes="$(apt-cache show --no-all-versions "${needed[@]}" 2>/dev/null |
             awk '$1 == "Size:" { bytes += $2 } $1 == "Installed-Size:" { kib += $2 }
                  END { printf "a download of %d MB that takes %d MB of disk", bytes / 1e6 + 0.5, kib / 1024 + 0.5 }')"
    echo "To install: ${missing[*]}: apt-get installs ${#needed[@]} packages with what they need, $sizes."
  fi
  if [ -t 0 ] && [ -t 1 ]; then
    local answer
    read -r -p "Install them? [Y/n] " answer
    case "$answer" in [nN]*) return 1 ;; esac
  fi
  return 0
}

# Installs those of the packages given that are missing, with apt-get (through sudo when not
# root). Where that cannot be done, names the packages and prints $manual_build, the commands to
# build by hand once they are there, then gives 1.
install_missing_packages() {
  local missing=()
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then
    sudo=(sudo)
  fi
  if ! command -v apt-get >/dev/null || { [ "$(id -u)" -ne 0 ] && [ ${#sudo[@]} -eq 0 ]; }; then
    echo "Cannot install packages here (no apt-get, or not root and no sudo). Install these"
    echo "yourself (Debian's names; other systems' are much the same): $*"
    echo "Then:"
    echo "  ${manual_build:-cmake -B build && cmake --build build && build/twelveballs}"
    return 1
  fi
  echo "Installing: ${missing[*]}"
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Everything the browser tests need: Chromium, Node.js and npm, and node_modules/ as
# package-lock.json pins it (npm ci, again only when the lockfile changed).
install_browser_test_tools() {
  local repo
  repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  install_missing_packages "${browser_test_packages[@]}"
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    install_missing_packages nodejs npm
  fi
  if [ ! -f "$repo/node_modules/.package-lock.json" ] ||
     [ "$repo/package-lock.json" -nt "$repo/node_modules/.package-lock.json" ]; then
    (cd "$repo" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
  fi
}

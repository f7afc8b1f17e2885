# The Debian packages that the scripts need, one named list per purpose, and the functions that
# install the missing ones. Sourced by scripts/play, scripts/test, scripts/package and scripts/web;
# a new purpose gets a list of its own here and is named by the scripts that need it.

# Building and running the game: scripts/play (README.md names the same for a manual build).
game_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev
)

# The tests, on top of the game's packages.
test_packages=(
  libgtest-dev
  libpng-dev                              # golden screens, screenplay, the icons
  zlib1g-dev console-setup-linux          # re-deriving the committed font from Lat15-VGA14.psf.gz
  xvfb xauth xdotool x11-utils imagemagick libx11-dev   # the end-to-end tests of the window
  libxtst-dev                             # the benchmark's key storm types into the window (XTest)
  clang-14 libclang-rt-14-dev             # the fuzz build (build-fuzz/): clang, libFuzzer, sanitizers
)

# The Debian package and its checks: scripts/package, and the tests that build, lint, validate and
# install it.
package_packages=(
  dpkg-dev file                           # CPack's dependency list (dpkg-shlibdeps)
  lintian desktop-file-utils appstream
)

# The browser build (scripts/web): emscripten compiles the game to WebAssembly.
web_packages=(
  emscripten
  cmake ninja-build
)

# The browser tests and the page benchmark: Debian's Chromium, driven headless through DevTools by
# puppeteer-core from npm (pinned in package-lock.json; it never downloads a browser). Node.js and
# npm come from the packages nodejs and npm only where no node or npm is installed at all.
browser_test_packages=(
  chromium
)

# Installs those of the packages given that are missing, with apt-get (through sudo when not
# root). Where that cannot be done, names the packages and prints $manual_build, the commands to
# build by hand once they are there, then gives 1.
install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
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

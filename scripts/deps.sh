# Installs the Debian packages the build, the tests and the window need, only when one is missing.
# Sourced by scripts/play, scripts/test and scripts/web.

twelveballs_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev
  console-setup-linux   # the 8x14 font, /usr/share/consolefonts/Lat15-VGA14.psf.gz
  libgtest-dev libpng-dev zlib1g-dev
  xvfb xdotool x11-utils imagemagick xauth   # the end-to-end test of the window
)

# The browser build (scripts/web): emscripten compiles the game to WebAssembly; the font is
# converted by a tool built for this machine, from the same font package.
twelveballs_web_packages=(
  emscripten
  cmake ninja-build g++ zlib1g-dev console-setup-linux
)

# The browser tests and the page benchmark: Debian's Chromium, driven headless through DevTools by
# puppeteer-core from npm (pinned in package-lock.json; it never downloads a browser). Node.js and
# npm come from the packages nodejs and npm only where no node or npm is installed at all.
twelveballs_browser_test_packages=(
  chromium
)

# Installs those of the packages named that are missing (with no names: twelveballs_packages).
install_missing_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${twelveballs_packages[@]}")
  local missing=()
  local package
  for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
    --no-install-recommends "${missing[@]}"
}

# Everything the browser tests need: Chromium, Node.js and npm, and node_modules/ as
# package-lock.json pins it (npm ci, again only when the lockfile changed).
install_browser_test_tools() {
  local repo
  repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  install_missing_packages "${twelveballs_browser_test_packages[@]}"
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    install_missing_packages nodejs npm
  fi
  if [ ! -f "$repo/node_modules/.package-lock.json" ] ||
     [ "$repo/package-lock.json" -nt "$repo/node_modules/.package-lock.json" ]; then
    (cd "$repo" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
  fi
}

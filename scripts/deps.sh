# Installs the Debian packages the build, the tests and the window need, only when one is missing.
# Sourced by scripts/play and scripts/test.

twelveballs_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev
  console-setup-linux   # the 8x14 font, /usr/share/consolefonts/Lat15-VGA14.psf.gz
  libgtest-dev libpng-dev zlib1g-dev
  xvfb xdotool x11-utils imagemagick xauth   # the end-to-end test of the window
  libxtst-dev   # the benchmark's key storm sends keys to the window through XTest
)

install_missing_packages() {
  local missing=()
  local package
  for package in "${twelveballs_packages[@]}"; do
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
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}

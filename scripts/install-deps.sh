#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need. Idempotent.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
  qttranslations5-l10n libqt5multimedia5-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libsdl1.2-dev libqcustomplot-dev libzip-dev
  libgtest-dev libbenchmark-dev clang libclang-rt-dev
  librsvg2-bin
  gpsbabel
  avrdude dfu-util
  xvfb xauth x11-apps x11-utils imagemagick poppler-utils
  openbox libxcb1-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y "${PACKAGES[@]}"

#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Run as root (or with sudo).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev libgl-dev qt6-translations-l10n
  qt6-webengine-dev libqt6webenginecore6-bin libqt6webengine6-data
  libcurl4-openssl-dev libssl-dev libpng-dev libjpeg-dev zlib1g-dev libpolyclipping-dev
  python3 python3-aiosmtpd poppler-utils fonts-liberation fonts-wine clang
  openssl tinyproxy-bin
  python3-contourpy python3-numpy linux-perf
  passwd  # useradd and userdel: the tests' second local user
  libacl1-dev  # reading the access ACLs of folders on the way to a file
  xvfb openbox libxcb1-dev  # the window tests that need a real X server and window manager, and X's protocol
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

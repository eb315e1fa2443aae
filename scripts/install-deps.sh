#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velotip need.
# Quiet and quick when everything is already there. With --fuzz, also clang and its libFuzzer
# for bench/fuzz.sh.
set -euo pipefail

PAQUETES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libpulse-dev libx11-dev libfontconfig-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick poppler-utils
  openbox dbus-daemon at-spi2-core python3-pyatspi
  weston qt6-wayland
  desktop-file-utils appstream dpkg-dev
  pulseaudio pulseaudio-utils
  python3
)
if [ "${1:-}" = "--fuzz" ]; then
  PAQUETES+=(clang libclang-rt-dev)
fi

FALTAN=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    FALTAN+=("$p")
  fi
done

if [ ${#FALTAN[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando paquetes: ${FALTAN[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${FALTAN[@]}" >/dev/null

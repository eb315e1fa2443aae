#!/usr/bin/env bash
# Checks the Debian package the way a fresh machine sees it: builds the .deb (Release),
# installs it with apt into a new minimal Debian 12 chroot, checks that no library, Qt
# plugin or font is missing, starts the program from its menu entry as an ordinary user
# under a private Xvfb, saves a screenshot of the screen, and finally removes the package
# and checks that none of its files is left behind.
#
# Needs root and the Debian mirror (the one the host's apt uses). Takes several minutes,
# so it is not part of ./test.sh; run it by hand after touching the packaging.
#
# Usage: scripts/prueba-deb-chroot.sh [--sin-recomendados] [PAQUETE.deb]
#   --sin-recomendados  installs with --no-install-recommends (Depends alone must do)
#   PAQUETE.deb         checks this package instead of building one
# Environment: CHROOT (folder, default /tmp/chroot-velotip), CAPTURA (screenshot,
#   default /tmp/velotip-deb-captura.png), ESPEJO (Debian mirror URL),
#   CONSERVAR=1 keeps the chroot afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

RECOMENDADOS=()
DEB=""
for arg in "$@"; do
  case "$arg" in
    --sin-recomendados) RECOMENDADOS=(--no-install-recommends) ;;
    *.deb) DEB="$(realpath "$arg")" ;;
    *) echo "Argumento desconocido: $arg" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -ne 0 ]; then
  echo "Hace falta ser root (debootstrap, chroot y mount)." >&2
  exit 2
fi

C="${CHROOT:-/tmp/chroot-velotip}"
CAPTURA="${CAPTURA:-/tmp/velotip-deb-captura.png}"
if [ -e "$C" ]; then
  echo "$C ya existe; bórrelo o elija otra carpeta con CHROOT=..." >&2
  exit 2
fi

# The host's Debian mirror, so that the chroot comes from the same place.
uri_de() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    2>/dev/null | grep -E '^(URIs:|deb )' | grep -o 'https\?://[^ ]*' | sed 's#/$##' |
    grep -E "/$1\$" | head -n 1 || true
}
ESPEJO="${ESPEJO:-$(uri_de debian)}"
ESPEJO="${ESPEJO:-http://deb.debian.org/debian}"
SEGURIDAD="$(uri_de debian-security)"

APP=""
XVFB=""
MONTAJES=()
limpiar() {
  set +e
  [ -n "$APP" ] && kill "$APP" 2>/dev/null && wait "$APP" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
  for ((i = ${#MONTAJES[@]} - 1; i >= 0; i--)); do umount "${MONTAJES[i]}"; done
  if [ "${CONSERVAR:-0}" = 1 ]; then
    echo "Chroot conservado en $C"
  elif grep -q " ${C}[/ ]" /proc/mounts; then
    echo "Quedan montajes bajo $C; no se borra." >&2
  elif [ -d "$C" ]; then
    rm -rf --one-file-system "$C"
  fi
}
trap limpiar EXIT

montar() { # montar ORIGEN DESTINO [opciones de mount]
  mount "${@:3}" "$1" "$2"
  MONTAJES+=("$2")
}

if [ -z "$DEB" ]; then
  echo "== Construyendo el paquete"
  bash scripts/install-deps.sh
  # Only the program: the package does not need the tests built.
  cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
  cmake --build build-deb -j1 --target velotip
  rm -f build-deb/velotip_*.deb
  (cd build-deb && cpack -G DEB >/dev/null)
  DEB="$(ls "$PWD"/build-deb/velotip_*.deb)"
fi
echo "Paquete: $DEB"
dpkg-deb -f "$DEB" Depends Recommends

echo "== Debian 12 mínimo en $C desde $ESPEJO"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
debootstrap --variant=minbase bookworm "$C" "$ESPEJO" >/dev/null
{
  echo "deb $ESPEJO bookworm main"
  echo "deb $ESPEJO bookworm-updates main"
  [ -n "$SEGURIDAD" ] && echo "deb $SEGURIDAD bookworm-security main"
} >"$C/etc/apt/sources.list"
cp /etc/resolv.conf "$C/etc/resolv.conf"
montar proc "$C/proc" -t proc
montar /dev "$C/dev" --bind
montar devpts "$C/dev/pts" -t devpts

echo "== apt-get install ${RECOMENDADOS[*]} ./$(basename "$DEB")"
cp "$DEB" "$C/root/"
antes=$(chroot "$C" dpkg-query -W | wc -l)
chroot "$C" apt-get update -qq
chroot "$C" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq "${RECOMENDADOS[@]}" "/root/$(basename "$DEB")" >/dev/null
despues=$(chroot "$C" dpkg-query -W | wc -l)
echo "apt instaló $((despues - antes)) paquetes (velotip incluido)"

echo "== Bibliotecas, complementos de Qt y tipos de letra"
fallos=0
PLUGINS="/$(cd "$C" && echo usr/lib/*/qt6/plugins)"
REVISAR=(/usr/bin/velotip "$PLUGINS/platforms/libqxcb.so"
         "$PLUGINS/imageformats/libqsvg.so" "$PLUGINS/iconengines/libqsvgicon.so")
# With the recommended packages, Wayland sessions are covered too.
if [ ${#RECOMENDADOS[@]} -eq 0 ]; then
  REVISAR+=("$PLUGINS/platforms/libqwayland-generic.so")
fi
for f in "${REVISAR[@]}"; do
  if [ ! -e "$C$f" ]; then
    echo "FALTA $f"; fallos=1
  elif chroot "$C" ldd "$f" | grep 'not found'; then
    echo "  ^ en $f"; fallos=1
  fi
done
for familia in "Liberation Sans" "Liberation Mono" "Comic Neue" "DejaVu Sans"; do
  chroot "$C" fc-list : family | grep -qx "$familia" || { echo "FALTA la letra $familia"; fallos=1; }
done
[ $fallos -eq 0 ] || exit 1
echo "nada falta"

echo "== Arranque desde el menú"
ENTRADA="$C/usr/share/applications/velotip.desktop"
ORDEN="$(sed -n 's/^Exec=//p' "$ENTRADA" | sed 's/ *%[fFuUick]//g')"
echo "Exec=$ORDEN"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
XVFB=$!
read -r -t 30 N <&3
mkdir -p "$C/tmp/.X11-unix"
touch "$C/tmp/.X11-unix/X$N"
montar "/tmp/.X11-unix/X$N" "$C/tmp/.X11-unix/X$N" --bind
chroot "$C" useradd -m -u 1000 alumno
chroot --userspec=1000:1000 "$C" env -i HOME=/home/alumno USER=alumno LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=":$N" sh -c "cd && exec $ORDEN" \
  >/tmp/velotip-deb-salida.txt 2>&1 &
APP=$!
for _ in $(seq 60); do
  xwininfo -display ":$N" -root -tree 2>/dev/null | grep -q '"Curso de mecanografía Velotip' && break
  kill -0 "$APP" 2>/dev/null || { echo "Velotip terminó:"; cat /tmp/velotip-deb-salida.txt; exit 1; }
  sleep 1
done
xwininfo -display ":$N" -root -tree | grep '("velotip"' || { echo "No apareció la ventana"; exit 1; }
sleep 2
import -display ":$N" -window root "$CAPTURA"
echo "Captura de pantalla: $CAPTURA"
kill "$APP"; wait "$APP" 2>/dev/null || true
APP=""

echo "== apt-get remove velotip"
chroot "$C" dpkg -L velotip >"$C/root/archivos"
chroot "$C" apt-get remove -y -qq velotip >/dev/null
quedan=0
while read -r f; do
  if [ -f "$C$f" ] || [ -L "$C$f" ]; then echo "queda $f"; quedan=1; fi
done <"$C/root/archivos"
[ $quedan -eq 0 ] || exit 1
echo "no queda ningún archivo del paquete ($(wc -l <"$C/root/archivos") entradas comprobadas)"
echo "== Todo correcto; mire la captura para ver la ventana principal"

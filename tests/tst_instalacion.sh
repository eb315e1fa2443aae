#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop needs: the program, a
# valid menu entry, the icon in the hicolor theme and a valid AppStream description; and the
# network module where the program looks for it, the program itself not linking QtNetwork.
# Usage: tst_instalacion.sh BUILD_DIR LIBDIR
set -euo pipefail
CONSTRUCCION="$1"
BIBLIOTECAS="$2"
DESTINO="$(mktemp -d)"
trap 'rm -rf "$DESTINO"' EXIT

DESTDIR="$DESTINO" cmake --install "$CONSTRUCCION" --prefix /usr >/dev/null

for archivo in usr/bin/velotip usr/share/applications/velotip.desktop \
               usr/share/icons/hicolor/scalable/apps/velotip.svg \
               usr/share/metainfo/org.velotip.Velotip.metainfo.xml \
               "usr/$BIBLIOTECAS/velotip/libvelotip_red.so"; do
  [ -e "$DESTINO/$archivo" ] || { echo "falta $archivo"; exit 1; }
done
[ -x "$DESTINO/usr/bin/velotip" ] || { echo "velotip no es ejecutable"; exit 1; }
# The network libraries are mapped only when something is downloaded, through the module.
if readelf -d "$DESTINO/usr/bin/velotip" | grep -q 'NEEDED.*libQt6Network'; then
  echo "velotip enlaza QtNetwork"; exit 1
fi
readelf -d "$DESTINO/usr/$BIBLIOTECAS/velotip/libvelotip_red.so" | grep -q 'NEEDED.*libQt6Network'
desktop-file-validate "$DESTINO/usr/share/applications/velotip.desktop"
appstreamcli validate --no-net "$DESTINO/usr/share/metainfo/org.velotip.Velotip.metainfo.xml"
grep -q '^Exec=velotip$' "$DESTINO/usr/share/applications/velotip.desktop"
echo "instalación correcta"

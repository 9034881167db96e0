#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop gets:
# the program, its help file, desktop entry, icons and metainfo; then starts
# the installed program on a virtual screen and opens its help with F1.
# Finally builds the Debian package and checks its dependencies and files.
# Usage: check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kestren share/kestren/KESTREN.HLP \
         share/applications/org.kestren.Kestren.desktop share/metainfo/org.kestren.Kestren.metainfo.xml \
         share/icons/hicolor/{16x16,32x32,48x48,128x128,256x256}/apps/kestren.png; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
for size in 16 32 48 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/kestren.png")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: is $got"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.kestren.Kestren.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kestren.Kestren.metainfo.xml" >/dev/null

# The installed program finds its help: F1 opens topic 1, not a message.
# The working folder holds a planted help file that must not be used.
work=$(mktemp -d)
printf 'KESTREN-HELP 1\n== 1 Planted\nx\nKESTREN-HELP END\n' > "$work/KESTREN.HLP"
(cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$0" 2>/dev/null &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "Reading from" | head -n 1)
    xdotool windowfocus --sync "$win"
    xdotool key F1
    timeout 20 xdotool search --sync --onlyvisible --name "^Kestren Help - Kestren: reading" >/dev/null
    rc=$?
    kill $pid
    exit $rc' "$prefix/bin/kestren") || { echo "the installed program did not open its help at topic 1"; exit 1; }
rm -rf "$work"

# The Debian package.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/kestren_*.deb | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 qt6-qpa-plugins fonts-wqy-microhei; do
    case "$depends" in *"$need"*) ;; *) echo "package lacks dependency $need: $depends"; exit 1 ;; esac
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/kestren ./usr/share/kestren/KESTREN.HLP ./usr/share/applications/org.kestren.Kestren.desktop; do
    grep -qF "$f" <<<"$contents" || { echo "package lacks $f"; exit 1; }
done
echo "install and package checks passed"

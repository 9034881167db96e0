#!/bin/sh
# Takes the README's screenshot of the main window on a virtual X screen.
# Usage: scripts/screenshot.sh [build folder] [output png]
set -eu
build=${1:-build}
out=${2:-docs/main-window.png}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$out"
fi
"$build/ui/kestren" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
window=$(xdotool search --sync --onlyvisible --name "Reading from" | head -n 1)
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "wrote $out"

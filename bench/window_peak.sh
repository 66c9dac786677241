#!/bin/sh
# Peak resident memory of the real program in its real window, on a private X server: it
# starts with a fresh settings folder, and once its window has shown and drawn, its high-water
# mark is read from /proc. Goal: under 150 MB.
# Usage: bench/window_peak.sh build/release/app/korvendal [seconds to let it draw, default 2]
set -eu
bin=$(readlink -f "$1")
settle=${2:-2}
if [ "${3:-}" != "--inside" ]; then
    command -v xvfb-run >/dev/null 2>&1 || { echo "not measured: no xvfb-run"; exit 0; }
    command -v xdotool >/dev/null 2>&1 || { echo "not measured: no xdotool"; exit 0; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$bin" "$settle" --inside
fi
work=$(mktemp -d)
XDG_CONFIG_HOME="$work/config" KORVENDAL_DESKTOP=800x600 SDL_AUDIODRIVER=dummy "$bin" >"$work/log" 2>&1 &
pid=$!
# A close request may bring up a dialog, so the program is ended outright.
trap 'kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
timeout 20 xdotool search --sync --onlyvisible --name '^Chess$' >/dev/null || { echo "no window"; exit 1; }
sleep "$settle"
kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
awk -v kb="$kb" 'BEGIN { printf "real window peak memory: %.1f MB (goal < 150 MB)\n", kb / 1024 }'

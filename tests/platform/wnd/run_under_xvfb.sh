#!/bin/sh
# Runs a test program on a private X server; exit code 77 (skipped) without one.
command -v xvfb-run >/dev/null 2>&1 || exit 77
command -v xdotool >/dev/null 2>&1 || exit 77
exec xvfb-run -a -s "-screen 0 640x480x24" "$@"

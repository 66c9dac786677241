#!/bin/sh
# The real program on a private X server ends cleanly on SIGTERM without asking: exit code 0 and
# the settings on disk, also when the exit dialog is open at that moment.
set -eu
bin=$1
. "$(dirname "$0")/e2e_common.sh"

start_program
sleep 1
kill -TERM "$pid"
expect_clean_end

start_program
sleep 1
xdotool mousemove --sync $((X + 746)) $((Y + 210)) click 1   # EXIT
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended without the exit dialog"
kill -TERM "$pid"
expect_clean_end
echo "ok: SIGTERM ends the program cleanly, with and without the exit dialog open"

#!/bin/sh
# The real program on a private X server: it opens its window, a pawn dragged e2-e4 is answered
# by the engine and both moves show in the move list and on the board, the EXIT button brings
# up the exit dialog, OK_EXIT ends the program cleanly, and the settings are on disk afterwards.
set -eu
bin=$1
. "$(dirname "$0")/e2e_common.sh"
start_program
sleep 1
shot e2e_start

# A part of the screen, in window coordinates, as text that changes when its pixels do.
area() { import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage rgb:- | cksum; }
have_import=0
command -v import >/dev/null 2>&1 && have_import=1
if [ $have_import = 1 ]; then
    e4_before=$(area 408 312 20 16)
    line2_before=$(area 680 260 80 12)
fi
# e2-e4 on the default perspective board of a fresh settings folder.
xdotool mousemove --sync $((X + 425)) $((Y + 386)) mousedown 1
sleep 0.2
xdotool mousemove --sync $((X + 421)) $((Y + 350))
sleep 0.2
xdotool mousemove --sync $((X + 418)) $((Y + 321)) mouseup 1
if [ $have_import = 1 ]; then
    # The engine's answer makes the move list's second line.
    i=0
    while [ "$(area 680 260 80 12)" = "$line2_before" ]; do
        i=$((i + 1))
        [ $i -le 150 ] || fail "no answer in the move list"
        sleep 0.1
    done
    [ "$(area 408 312 20 16)" != "$e4_before" ] || fail "the board does not show e4"
    [ "$(area 680 243 80 12)" != "$line2_before" ] || fail "the first line of the move list is empty"
    sleep 0.5
    shot e2e_after_moves
else
    sleep 3
fi

# The desktop is the face's size, so face coordinates are window coordinates.
xdotool mousemove --sync $((X + 746)) $((Y + 210)) click 1   # EXIT
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended without the exit dialog"
shot e2e_exit_dialog
xdotool mousemove --sync $((X + 338)) $((Y + 330)) click 1   # OK_EXIT in the exit dialog

expect_clean_end
echo "ok: opened, exit dialog, closed cleanly, settings saved"

#!/bin/sh
# The real program on a private X server: it opens its window, a pawn dragged e2-e4 is answered
# by the engine and both moves show in the move list and on the board, the EXIT button brings
# up the exit dialog, OK_EXIT ends the program cleanly, and the settings are on disk afterwards.
# Exit code 77 (skipped) without xvfb-run or xdotool. Screenshots go to $KORV_SHOT_DIR if set.
set -eu
bin=$1
if [ "${2:-}" != "--inside" ]; then
    command -v xvfb-run >/dev/null 2>&1 || exit 77
    command -v xdotool >/dev/null 2>&1 || exit 77
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$bin" --inside
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
shot() {
    if [ -n "${KORV_SHOT_DIR:-}" ] && command -v import >/dev/null 2>&1; then
        import -window root "$KORV_SHOT_DIR/$1.png" && echo "screenshot: $KORV_SHOT_DIR/$1.png"
    fi
}
fail() { echo "FAIL: $*"; exit 1; }

XDG_CONFIG_HOME="$work/config" KORVENDAL_DESKTOP=800x600 SDL_AUDIODRIVER=dummy "$bin" >"$work/log" 2>&1 &
pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Chess$' | head -n 1) || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "window is ${WIDTH}x$HEIGHT"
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

i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "the program did not end"
    sleep 0.1
done
rc=0
wait "$pid" || rc=$?
[ "$rc" = 0 ] || { cat "$work/log"; fail "exit code $rc"; }
[ -n "$(find "$work/config/Brisquel" -type f -size +0 2>/dev/null)" ] || fail "no settings saved"
echo "ok: opened, exit dialog, closed cleanly, settings saved"

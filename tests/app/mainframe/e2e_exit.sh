#!/bin/sh
# The real program on a private X server: it opens its window, the EXIT button brings up the
# exit dialog, OK_EXIT ends the program cleanly, and the settings are on disk afterwards.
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

#!/bin/sh
# The real program on private X servers of three sizes, covering each screen, and in a
# small plain window: the face is scaled to fit, and clicks on the scaled picture reach
# the buttons under them (EXIT, then OK_EXIT in the exit dialog ends the game cleanly).
# Screenshots go to $KORV_SHOT_DIR if set. Exit code 77 (skipped) without xvfb-run or xdotool.
set -eu
bin=$1
if [ "${2:-}" != inner ]; then
    command -v xvfb-run >/dev/null 2>&1 || exit 77
    command -v xdotool >/dev/null 2>&1 || exit 77
    # screen  window (-: the whole screen)  scale num den  face origin on the desktop
    while read -r screen window num den ox oy; do
        xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$bin" inner "$screen" "$window" "$num" "$den" "$ox" "$oy"
    done <<TABLE
640x480 - 4 5 0 0
1024x768 - 32 25 0 0
1920x1080 - 9 5 133 0
1024x768 640x480 4 5 0 0
TABLE
    echo "ok: the face fits every screen and the scaled buttons answer clicks"
    exit 0
fi
screen=$3 window=$4 num=$5 den=$6 ox=$7 oy=$8
name=$screen; [ "$window" = - ] || name="${screen}_window_$window"
# The private X server is ours already; the shared helpers give the folder, fail and the clean end.
E2E_INSIDE=1
. "$(dirname "$0")/../mainframe/e2e_common.sh"

if [ "$window" = - ]; then
    env -u KORVENDAL_DESKTOP -u KORVENDAL_SCALE XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$bin" >"$work/log" 2>&1 &
else
    env -u KORVENDAL_SCALE KORVENDAL_DESKTOP="$window" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$bin" >"$work/log" 2>&1 &
fi
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Chess$' | head -n 1) || fail "$name: no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
want=$screen; [ "$window" = - ] || want=$window
[ "${WIDTH}x$HEIGHT" = "$want" ] || fail "$name: the window is ${WIDTH}x$HEIGHT, not $want"
sleep 1
shot "screen_$name"
# click FX FY: a point of the face, at the centre of the screen pixels that show it.
click() {
    sx=$(( ((2 * ($1 + ox) + 1) * num) / (2 * den) ))
    sy=$(( ((2 * ($2 + oy) + 1) * num) / (2 * den) ))
    xdotool mousemove --sync $((X + sx)) $((Y + sy)) click 1
}
click 746 210   # EXIT
sleep 1
kill -0 "$pid" 2>/dev/null || fail "$name: the program ended without the exit dialog"
click 338 330   # OK_EXIT; a click that missed it leaves the program running
expect_clean_end
echo "ok ($name)"

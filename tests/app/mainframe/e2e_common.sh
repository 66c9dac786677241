# Shared by the end-to-end scripts: the private X server, the program started on a fresh
# settings folder, screenshots, and waiting for the program to end.
# Sourced with $bin set; re-executes the sourcing script inside xvfb-run first.
# Exit code 77 (skipped) without xvfb-run or xdotool. Screenshots go to $KORV_SHOT_DIR if set.
if [ "${E2E_INSIDE:-}" != 1 ]; then
    command -v xvfb-run >/dev/null 2>&1 || exit 77
    command -v xdotool >/dev/null 2>&1 || exit 77
    E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$bin"
fi

work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
shot() {
    if [ -n "${KORV_SHOT_DIR:-}" ] && command -v import >/dev/null 2>&1; then
        import -window root "$KORV_SHOT_DIR/$1.png" && echo "screenshot: $KORV_SHOT_DIR/$1.png"
    fi
}
fail() { echo "FAIL: $*"; exit 1; }

# Starts the program and waits for its 800x600 window; sets pid, wid, X and Y.
start_program() {
    XDG_CONFIG_HOME="$work/config" KORVENDAL_DESKTOP=800x600 SDL_AUDIODRIVER=dummy "$bin" >"$work/log" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Chess$' | head -n 1) || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "window is ${WIDTH}x$HEIGHT"
}

# Waits up to ten seconds for the program to end; it must end with 0 and leave its settings.
expect_clean_end() {
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        i=$((i + 1))
        [ $i -le 100 ] || fail "the program did not end"
        sleep 0.1
    done
    rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" = 0 ] || { cat "$work/log"; fail "exit code $rc"; }
    [ -n "$(find "$work/config/Brisquel" -type f -size +0 2>/dev/null)" ] || fail "no settings saved"
}

#!/bin/sh
# The install: into a temporary DESTDIR under a prefix of its own, the game and the server
# land in bin/, their data in share/korvendal/, with the desktop entry, the icons and the
# sample unit; nothing of the data in bin/. Then the installed game, started from there on a
# private X server, opens its window (it cannot without its skin packs) and opens the help
# page it finds under the prefix. Exit code 77 (skipped) without xvfb-run or xdotool.
set -eu
build=$1
if [ "${2:-}" != inner ]; then
    command -v xvfb-run >/dev/null 2>&1 || exit 77
    command -v xdotool >/dev/null 2>&1 || exit 77
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" inner
fi
work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/log" 2>/dev/null; exit 1; }

prefix=/opt/korvendal-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 || fail "cmake --install failed"
root="$work/root$prefix"
for f in bin/korvendal bin/korvendal-server share/korvendal/help/help.html share/applications/korvendal.desktop \
         share/korvendal/systemd/korvendal-server.service; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -x "$root/bin/korvendal" ] && [ -x "$root/bin/korvendal-server" ] || fail "the programs are not executable"
ls "$root"/share/korvendal/skin/*.zip >/dev/null 2>&1 || fail "no skin pack in share/korvendal/skin"
for size in 16 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/korvendal.png" ] || fail "no ${size}x$size icon"
done
[ -e "$root/bin/skin" ] || [ -e "$root/bin/help" ] && fail "data installed in bin/"
grep -q "^Exec=$prefix/bin/korvendal$" "$root/share/applications/korvendal.desktop" || fail "the desktop entry does not start the game"
grep -q "^ExecStart=$prefix/bin/korvendal-server " "$root/share/korvendal/systemd/korvendal-server.service" ||
    fail "the unit does not start the installed server"

# An opener that notes what it was asked to open.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$1" >"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
# Started from a folder of its own, so nothing is found by the current folder.
cd "$work"
PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" KORVENDAL_DESKTOP=800x600 SDL_AUDIODRIVER=dummy \
    "$root/bin/korvendal" >"$work/log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Chess$' | head -n 1) || fail "the installed game opened no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
sleep 1
xdotool mousemove --sync $((X + 75)) $((Y + 488)) click 1   # RULES_HELP: no clip, so the help page
i=0
while [ ! -s "$work/opened" ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "the help page was not opened"
    sleep 0.1
done
[ "$(cat "$work/opened")" = "$root/share/korvendal/help/help.html" ] || fail "opened $(cat "$work/opened")"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" = 0 ] || fail "exit code $rc"
[ -s "$work/log" ] && fail "the installed game wrote to stderr"
echo "ok: installed under $prefix; the installed game runs from there and finds its data"

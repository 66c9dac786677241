#!/bin/sh
# The real program's exits before any window: --help and --version answer on stdout
# with 0 and open nothing (no display is reachable here), anything else is refused
# with 2, and without a reachable display it says so in one line and ends at once.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }

# run EXPECTED_CODE ENV... : runs the program with the arguments in $args, within two seconds.
run() {
    want=$1; shift
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 2 "$bin" $args >"$work/out" 2>"$work/err" || code=$?
    [ "$code" = "$want" ] || fail "korvendal $args ($*): exit code $code, not $want"
}
lines() { wc -l <"$1" | tr -d ' '; }

args=--help run 0
grep -q '^usage: korvendal' "$work/out" || fail "--help prints no usage"
grep -q 'KORVENDAL_DESKTOP' "$work/out" || fail "--help does not name KORVENDAL_DESKTOP"
[ -s "$work/err" ] && fail "--help writes to stderr"
# A display that is there but must not be touched: it answers without one all the same.
args=--help run 0 DISPLAY=:73

args=--version run 0
grep -q '^korvendal [0-9]' "$work/out" || fail "--version prints no version"
[ "$(lines "$work/out")" = 1 ] || fail "--version prints more than one line"
[ -s "$work/err" ] && fail "--version writes to stderr"

args=--bogus run 2
[ "$(lines "$work/err")" = 1 ] || fail "a refused option gives more than one line"
[ -s "$work/out" ] && fail "a refused option writes to stdout"

for display in "" "DISPLAY=:73" "DISPLAY=/nonexistent/socket:0"; do
    args= run 1 $display
    [ "$(lines "$work/err")" = 1 ] || fail "no display ($display): not one line on stderr"
    grep -q 'no display' "$work/err" || fail "no display ($display): the line does not say why"
done
echo "ok: --help, --version, a refused option and no display"

#!/usr/bin/env bash
# The set-up that ./run and ./test share, in a made-up machine: a user who is not
# root, with two of the listed packages missing, and with or without sudo.
# Without sudo it must stop with the missing packages and the command to install
# them, and install nothing; with sudo it installs them through sudo.
set -u
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }

mkdir -p "$work/tools" "$work/bin"
cp "$setup" "$work/tools/setup.sh"
printf '# a comment\nlibfoo-dev\nbar  # trailing\nbaz\n' >"$work/tools/debian-packages.txt"
fake() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }
fake id 'echo 1000'
# baz is installed; libfoo-dev and bar are not.
fake dpkg-query 'for a; do p=$a; done; [ "$p" = baz ] && printf "install ok installed"; exit 0'
fake apt-get "echo \"apt-get \$*\" >>'$work/calls'"
for tool in bash grep dirname cat; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done

run() {
    rm -f "$work/calls"
    code=0
    PATH="$work/bin" bash -c ". '$work/tools/setup.sh' && korv_install_missing" >"$work/out" 2>"$work/err" || code=$?
}

run
[ "$code" != 0 ] || fail "without sudo the set-up went on"
[ -e "$work/calls" ] && fail "without sudo apt-get ran: $(cat "$work/calls")"
grep -q 'missing: libfoo-dev bar$' "$work/err" || fail "the missing packages are not listed"
grep -q 'apt-get update && apt-get install --no-install-recommends libfoo-dev bar$' "$work/err" ||
    fail "the command to install them is not given"

fake sudo "echo \"sudo \$*\" >>'$work/calls'"
run
[ "$code" = 0 ] || fail "with sudo the set-up failed"
grep -q '^sudo apt-get install -y -q --no-install-recommends libfoo-dev bar$' "$work/calls" ||
    fail "with sudo the packages were not installed through it"
echo "ok: without sudo the set-up stops with the list and the command; with sudo it installs"

#!/bin/sh
# Leaf nodes per second of our perft from the start position, against the time Debian's
# stockfish takes for `go perft` at the same depth, in one run. Each program runs on the same
# core, ours several times (the machine's noise is large; the best run is the figure), and the
# two alternate so that neither gets the quiet moments alone. Goal: 15 million or more at depth 6.
# Usage: bench/perft_compare.sh build/release/bench/perft [depth, default 6] [runs, default 5]
set -eu
perft=$(readlink -f "$1")
depth=${2:-6}
runs=${3:-5}
core=${KORV_BENCH_CORE:-3}
start="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
reference=$(command -v stockfish || echo /usr/games/stockfish)
best=0
best_ref=
for run in $(seq "$runs"); do
    nps=$(taskset -c "$core" "$perft" "$start" "$depth" | awk '/^nps:/ {print $2}')
    echo "run $run: $nps leaf nodes/s"
    [ "$nps" -gt "$best" ] && best=$nps
    if [ -x "$reference" ]; then
        # Wall time of the whole process, start-up included.
        t0=$(date +%s.%N)
        printf 'position startpos\ngo perft %s\nquit\n' "$depth" | taskset -c "$core" "$reference" |
            grep -q "Nodes searched"
        t1=$(date +%s.%N)
        secs=$(echo "$t1 $t0" | awk '{printf "%.3f", $1 - $2}')
        echo "run $run: stockfish go perft $depth: $secs s"
        best_ref=$(echo "$secs ${best_ref:-$secs}" | awk '{print ($1 < $2) ? $1 : $2}')
    fi
done
echo "best: $best leaf nodes/s at depth $depth"
if [ -n "$best_ref" ]; then
    echo "stockfish go perft $depth: best $best_ref s"
else
    echo "stockfish: not found"
fi

# Shared by the network end-to-end scenarios: a real korvendal-server on port 1301 in a fresh data
# folder, and real game processes, each on a private X server of its own (so each has its own
# screen, pointer and keyboard focus) and with its own settings folder, driven by xdotool.
#
# Sourced by a scenario with $game and $server set to the two programs. Exit code 77 (skipped)
# when a tool is missing. Screenshots go to $KORV_SHOT_DIR (default: the work folder, which is
# kept when the scenario fails).
#
# A scenario that waits for a fix elsewhere runs with KORV_E2E_PENDING set to what it waits for:
# its failure is then reported as a skip with that text, and its success as a failure, so that
# the mark goes as soon as the fix is in.
set -euo pipefail

for tool in Xvfb xdotool import sqlite3 awk cksum; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

port=1301
work=$(mktemp -d "${TMPDIR:-/tmp}/korv-e2e.XXXXXX")
shots=${KORV_SHOT_DIR:-$work}
mkdir -p "$shots" "$work/server"
pending=${KORV_E2E_PENDING:-}
scenario=$(basename "$0" .sh)
pids=()
passed=0
# Per client: display number, name, whether its board is turned (Black at the bottom).
declare -A display name turned

cleanup() {
    local rc=$?
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    # A scenario marked as waiting for a fix reports any failure as a skip.
    if [ -n "$pending" ] && [ $rc != 0 ] && [ $rc != 77 ] && [ "$passed" = 0 ]; then
        echo "SKIPPED: known fault, waiting for: $pending"
        rc=77
    fi
    if [ $rc != 0 ] && [ $rc != 77 ]; then
        echo "work folder kept: $work"
    else
        rm -rf "$work"
    fi
    exit $rc
}
trap cleanup EXIT
# A test runner that gives up on the scenario stops it with a signal: the programs go with it.
trap 'exit 143' TERM INT HUP

# Ends the scenario as failed: the last lines of the logs, and a screenshot of every screen.
fail() {
    echo "FAIL: $*"
    for c in "${!display[@]}"; do shot "$c" "failure"; done
    for f in "$work"/*.log; do
        [ -f "$f" ] || continue
        echo "--- $(basename "$f")"
        tail -n 15 "$f"
    done
    exit 1
}

# The scenario's last line: its verdict.
finish() {
    passed=1
    if [ -n "$pending" ]; then
        echo "FAIL: $scenario passes now; drop its mark (it waited for: $pending)"
        exit 1
    fi
    echo "ok: $*"
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local limit=$1 i=0
    shift
    until "$@"; do
        i=$((i + 1))
        [ $i -le "$limit" ] || return 1
        sleep 0.1
    done
}

# ---- the server --------------------------------------------------------------------------------

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

start_server() {
    rm -f "$shots/$scenario"-*.png  # a run's pictures only
    # The port is fixed; another run of these scenarios may still be letting it go.
    wait_for 600 port_free || fail "port $port stays taken by another program"
    "$server" --data "$work/server" >"$work/server.out" 2>"$work/server.log" &
    pids+=($!)
    wait_for 100 grep -q "listening on port $port" "$work/server.log" || fail "the server does not listen"
}

# Lines of the server's log that match, as a count.
server_says() { grep -c -- "$1" "$work/server.log" || true; }
# Tests for wait_for, which reads the log and the data anew on each try.
server_said() { [ "$(server_says "$1")" -ge "$2" ]; }
server_has_games() { [ "$(server_games)" -ge "$1" ]; }
wait_server_says() {
    local pattern=$1 count=${2:-1}
    wait_for "${3:-300}" server_said "$pattern" "$count" ||
        fail "the server never said \"$pattern\" ($count times)"
}
# A query of the server's data.
server_sql() { sqlite3 -batch -noheader "$work/server/accounts.db" "$1"; }
server_rating() { server_sql "SELECT rating FROM accounts WHERE name = CAST('$1' AS BLOB)"; }
server_games() { server_sql "SELECT count(*) FROM games"; }
# The last finished game as "white black white_delta black_delta reason".
server_last_game() {
    server_sql "SELECT CAST(white AS TEXT), CAST(black AS TEXT), white_delta, black_delta, reason
                FROM games ORDER BY id DESC LIMIT 1" | tr '|' ' '
}

# ---- the clients -------------------------------------------------------------------------------

client_settings() { echo "$work/client$1/Brisquel/Korvendal 20/settings.db"; }

# A value in a client's settings before it starts: name, type 1 (text) or 4 (number), value.
seed_setting() {
    local c=$1 key=$2 type=$3 value=$4 hex
    mkdir -p "$(dirname "$(client_settings "$c")")"
    if [ "$type" = 1 ]; then
        hex=$(printf '%s' "$value" | od -An -tx1 | tr -d ' \n')00
    else
        hex=$(printf '%08x' "$value" | sed 's/\(..\)\(..\)\(..\)\(..\)/\4\3\2\1/')
    fi
    sqlite3 "$(client_settings "$c")" \
        "CREATE TABLE IF NOT EXISTS settings_values (folded TEXT PRIMARY KEY, name TEXT NOT NULL,
           type INTEGER NOT NULL, data BLOB NOT NULL) WITHOUT ROWID;
         INSERT OR REPLACE INTO settings_values VALUES (upper('$key'), '$key', $type, x'$hex');"
}

# A number a client keeps in its settings (a signed 32-bit value), or the default.
client_number() {
    local hex
    hex=$(sqlite3 -batch -noheader "$(client_settings "$1")" \
        "SELECT hex(data) FROM settings_values WHERE folded = upper('$2')" 2>/dev/null || true)
    [ -n "$hex" ] || { echo "${3:-0}"; return; }
    # Little-endian bytes, most significant last.
    awk -v h="$hex" 'BEGIN {
        digits = "0123456789ABCDEF"; v = 0
        for (i = 7; i >= 1; i -= 2) {
            byte = (index(digits, substr(h, i, 1)) - 1) * 16 + index(digits, substr(h, i + 1, 1)) - 1
            v = v * 256 + byte
        }
        if (v >= 2147483648) v -= 4294967296
        print v }'
}

# Starts client $1 on a private X server of its own and waits for its 800x600 window.
start_client() {
    local c=$1 d
    mkdir -p "$work/client$c"
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display$c" 2>"$work/xvfb$c.log" &
    pids+=($!)
    wait_for 100 test -s "$work/display$c" || fail "no X server for client $c"
    d=$(cat "$work/display$c")
    display[$c]=$d
    turned[$c]=0
    DISPLAY=:$d XDG_CONFIG_HOME="$work/client$c" KORVENDAL_DESKTOP=800x600 SDL_AUDIODRIVER=dummy \
        "$game" >"$work/client$c.log" 2>&1 &
    pids+=($!)
    local wid
    wid=$(DISPLAY=:$d timeout 60 xdotool search --sync --onlyvisible --name '^Chess$' | head -n 1) ||
        fail "client $c shows no window"
    eval "$(DISPLAY=:$d xdotool getwindowgeometry --shell "$wid")"
    [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,800,600" ] || fail "client $c's window is ${WIDTH}x$HEIGHT at $X,$Y"
    sleep 1
    area "$c" $CHAT_TOP >"$work/no-chat$c"
}

# xdotool on client $1's screen. (Never mousemove --sync: to the point where the pointer already
# is, it waits many seconds for a motion that does not come.)
on() {
    local c=$1
    shift
    DISPLAY=:${display[$c]} xdotool "$@"
}
click() { on "$1" mousemove "$2" "$3" click 1; sleep "${4:-0.4}"; }
key() { on "$1" key "$2"; sleep 0.3; }
type_text() { on "$1" type --delay 20 "$2"; sleep 0.2; }

shot() {
    import -display ":${display[$1]}" -window root "$shots/$scenario-$2-${name[$1]:-client$1}.png" 2>/dev/null &&
        echo "screenshot: $shots/$scenario-$2-${name[$1]:-client$1}.png"
}

# A part of client $1's screen as a checksum that changes when its pixels do: x y w h.
area() { import -display ":${display[$1]}" -window root -crop "$4x$5+$2+$3" +repage rgb:- | cksum; }
area_differs() { [ "$(area "$1" "$2" "$3" "$4" "$5")" != "$6" ]; }
# Waits for a part of the screen to change from what it showed before.
wait_change() {
    local c=$1 x=$2 y=$3 w=$4 h=$5 before=$6 what=$7
    wait_for "${8:-150}" area_differs "$c" "$x" "$y" "$w" "$h" "$before" || fail "client $c: $what"
}

# Places on the face (the desktop is the face's size, so these are screen pixels).
readonly WHITE_CLOCK="68 10 80 20" BLACK_CLOCK="673 10 84 20" BLINK="5 42 142 14"
readonly OFFER_NAME="328 192 164 43"  # the offerer's name in the offer dialog
readonly DIALOG_TOP="300 190 230 40"   # the top of the dialogs at the middle of the face
readonly CHAT_TOP="160 14 300 16"     # the chat window's page buttons
readonly MESSAGE_BOX="236 178 360 24" # the fading message box
readonly PLAYER_ROW0_GAME="615 43" PLAYER_ROW0_MESSAGE="605 43"

# Clicks at a place of client $1's screen and waits for a part of it (x y w h) to change.
click_and_wait() {
    local c=$1 x=$2 y=$3 what=$8 before
    before=$(area "$c" "$4" "$5" "$6" "$7")
    click "$c" "$x" "$y" 0.1
    wait_change "$c" "$4" "$5" "$6" "$7" "$before" "$what" 300
    sleep 0.3
}

# Logs client $1 in as $2 with password $3 through the new-game, connect and account dialogs.
login() {
    local c=$1 who=$2 password=$3
    name[$c]=$who
    click_and_wait "$c" 705 164 $DIALOG_TOP "Новая игра opens no dialog"
    click_and_wait "$c" 400 340 $DIALOG_TOP "Сетевая игра opens no connect dialog"
    click "$c" 415 243 0.2 # the name
    key "$c" ctrl+a
    type_text "$c" "$who"
    # A new name has no password yet, so Войти opens the account dialog.
    click_and_wait "$c" 387 397 $DIALOG_TOP "Войти opens no account dialog"
    click "$c" 410 302 0.2 # the password, twice
    type_text "$c" "$password"
    click "$c" 410 356 0.2
    type_text "$c" "$password"
    click "$c" 387 397 0.2 # OK
    # The server keeps only a slow hash of the password: a new account takes a moment.
    wait_server_says "logged in: $who" 1 600
    wait_for 300 area_differs "$c" $CHAT_TOP "$(cat "$work/no-chat$c")" || fail "client $c shows no chat window"
    sleep 0.5
}

# Client $1 offers the first player of its list a game, and client $2 accepts it: $1 plays White.
offer_and_accept() {
    local offerer=$1 other=$2 games before started
    started="game: ${name[$offerer]} - ${name[$other]}"
    games=$(server_says "$started")
    before=$(area "$other" $OFFER_NAME)
    click "$offerer" $PLAYER_ROW0_GAME 0.2
    wait_change "$other" $OFFER_NAME "$before" "no offer dialog after the offer"
    sleep 0.3
    shot "$other" "offer"
    click "$other" 410 307 0.2     # Принять
    wait_server_says "$started" $((games + 1))
    turned[$offerer]=0
    turned[$other]=1
    # "You play White" and "You play Black" fade out over the board first; the board takes
    # moves once they are gone.
    wait_message_gone "$offerer"
    wait_message_gone "$other"
}

# Waits for the fading message box of client $1 to be gone: its place stops changing.
wait_message_gone() {
    local c=$1 i=0 last now
    sleep 0.5
    last=$(area "$c" $MESSAGE_BOX)
    while :; do
        sleep 0.5
        now=$(area "$c" $MESSAGE_BOX)
        [ "$now" != "$last" ] || return 0
        last=$now
        i=$((i + 1))
        [ $i -le 40 ] || fail "client $c: the fading message never goes"
    done
}

# The screen point of a square's centre on client $1's perspective board.
square_point() {
    awk -v sq="$2" -v turned="${turned[$1]}" 'BEGIN {
        col = index("abcdefgh", substr(sq, 1, 1)); row = 9 - substr(sq, 2, 1)
        if (turned == 1) { col = 9 - col; row = 9 - row }
        # The default skin: the playing area is a trapezoid from (106,196)-(398,196) to
        # (37,451)-(467,451) in the board view at (148,11), rows growing from 0.445 to 1.
        far = 0.445; near = 1.0; mean = (far + near) / 2
        c = col - 0.5; t = (row - 0.5) / 8
        s = (t * t * (near - far) / 2 + t * far) / mean
        y = 196 + (451 - 196) * s; xl = 106 * (1 - s) + 37 * s; xr = 398 * (1 - s) + 467 * s
        printf "%d %d\n", 148 + xl + c * (xr - xl) / 8, 11 + y }'
}

# The part of client $1's screen around a square's centre, as "x y w h" for area.
square_area() {
    local x y
    read -r x y < <(square_point "$1" "$2")
    echo "$((x - 10)) $((y - 8)) 20 16"
}

# Client $1 drags a piece from square $2 to square $3, as a user would; with a client $4, waits
# for the move to show on that client's board too.
move() {
    local c=$1 fx fy tx ty seen
    read -r fx fy < <(square_point "$c" "$2")
    read -r tx ty < <(square_point "$c" "$3")
    [ -z "${4:-}" ] || seen=$(area "$4" $(square_area "$4" "$3"))
    on "$c" mousemove "$fx" "$fy" mousedown 1
    sleep 0.15
    on "$c" mousemove $(((fx + tx) / 2)) $(((fy + ty) / 2))
    sleep 0.15
    on "$c" mousemove "$tx" "$ty"
    sleep 0.15
    on "$c" mouseup 1
    sleep 0.3
    [ -z "${4:-}" ] || wait_change "$4" $(square_area "$4" "$3") "$seen" "the move $2-$3 does not reach it"
}

# Plays moves alternately, White (client $1) first, then Black (client $2): a list of "from to".
# With until_end=1, stops after the move on which the server records a finished game.
play() {
    local white=$1 black=$2 side=0 ply=0 games
    shift 2
    games=$(server_games)
    while [ $# -ge 2 ]; do
        if [ $side = 0 ]; then move "$white" "$1" "$2" "$black"; else move "$black" "$1" "$2" "$white"; fi
        shift 2
        side=$((1 - side))
        ply=$((ply + 1))
        if [ "${until_end:-0}" = 1 ] && wait_for 5 server_has_games $((games + 1)); then
            echo "the server ended the game after ply $ply"
            return
        fi
    done
    [ "${until_end:-0}" = 0 ] || fail "the game went on after all $ply moves"
}

# Both clocks and the thinking blink of client $1 stand still for two seconds; else says which
# of them moved.
stands_still() {
    local c=$1 part moved="" before=() i=0
    for part in "$WHITE_CLOCK" "$BLACK_CLOCK" "$BLINK"; do before+=("$(area "$c" $part)"); done
    sleep 2.2
    for part in "White's clock" "Black's clock" "the thinking blink"; do
        local place
        case $i in 0) place=$WHITE_CLOCK ;; 1) place=$BLACK_CLOCK ;; *) place=$BLINK ;; esac
        [ "$(area "$c" $place)" = "${before[$i]}" ] || moved="$moved${moved:+, }$part"
        i=$((i + 1))
    done
    [ -z "$moved" ] || { echo "$moved"; return 1; }
}

# After a finished game between clients $1 (White) and $2 (Black): the server recorded it with
# the given deltas and reason (a pattern), both screens stand still, and each client's own rating is the
# server's.
check_game_end() {
    local white=$1 black=$2 wdelta=$3 bdelta=$4 reason=$5 label=$6 c
    wait_for 100 server_has_games "$games_before_end" ||
        fail "the server recorded no game for $label"
    [ "$(server_games)" = "$games_before_end" ] || fail "the server recorded more than one game for $label"
    [[ "$(server_last_game)" =~ ^"${name[$white]} ${name[$black]} $wdelta $bdelta "($reason)$ ]] ||
        fail "the server recorded \"$(server_last_game)\" for $label"
    sleep 1.5  # the clients' own reports, and the end of the fading message
    for c in "$white" "$black"; do
        shot "$c" "$label-end"
        local moving
        moving=$(stands_still "$c") || fail "client $c (${name[$c]}): $moving still runs after $label"
        local own server_value
        own=$(client_number "$c" "rating_${name[$c]}")
        server_value=$(server_rating "${name[$c]}")
        [ "$own" = "$server_value" ] ||
            fail "client $c (${name[$c]}) keeps rating $own after $label, the server $server_value"
    done
}
# Call before the game's last move: the number of games the server will then have.
expect_game_end() { games_before_end=$(($(server_games) + 1)); }
